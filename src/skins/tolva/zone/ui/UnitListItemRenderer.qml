import QtQuick
import Bandwise.App
import Bandwise.Skins

// One practice group: its caption over its difficulty.
DisablableIconItemRenderer {
    id: row

    property string message
    // The exercise whose difficulty the chillies show.
    property var difficultyExercise
    property string courseClass

    highlight: Theme.courseColor(courseClass, "Tint")
    Accessible.description: message + " " + chillies.rating

    Icon {
        x: 34 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        name: row.enabled ? "chevron_right" : "lock"
        size: row.enabled ? 36 : 22
        color: Theme.courseColor(row.courseClass, "ExamPracticeColor")
    }

    TextLabel {
        x: row.textX
        y: 14
        width: row.width - x - 28
        text: row.text
        font: Theme.subheading
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    TextLabel {
        id: messageLabel
        x: row.textX
        y: 40
        text: row.message
        font: Theme.typeStyle(13, Font.Normal)
        color: Theme.muted
        Accessible.ignored: true
    }

    DifficultyRenderer {
        id: chillies
        x: Math.round(messageLabel.x + messageLabel.width) + Theme.smallGap
        anchors.verticalCenter: messageLabel.verticalCenter
        width: 100
        height: 10
        courseClass: row.courseClass
        data: row.difficultyExercise
    }
}
