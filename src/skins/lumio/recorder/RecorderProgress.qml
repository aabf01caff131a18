import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// What the recorder is busy with, and how far it has come.
Column {
    id: group

    required property RecorderView host

    visible: host.currentState === "progress"
    spacing: Theme.smallGap

    TextLabel {
        objectName: "progressLabel"
        text: group.host.progressTask ? group.host.copy(group.host.progressTask) : ""
        font: Theme.button
    }
    Rectangle {
        id: bar

        property real sweep

        objectName: "progressBar"
        width: group.width
        height: 10
        radius: height / 2
        color: Theme.hairline
        Accessible.role: Accessible.ProgressBar

        Rectangle {
            x: group.host.progress < 0 ? bar.sweep * (bar.width - width) : 0
            width: bar.width * (group.host.progress < 0 ? 0.3 : group.host.progress)
            height: bar.height
            radius: bar.radius
            color: Theme.link
        }
        NumberAnimation on sweep {
            running: group.visible && group.host.progress < 0
            from: 0
            to: 1
            duration: 700
            loops: Animation.Infinite
        }
    }
}
