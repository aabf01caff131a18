pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The practice zone's caption over a rule, and its exercise groups under it.
Item {
    id: skin

    required property CoverageGroupRenderer host

    implicitWidth: 215
    implicitHeight: Math.max(24, stack.height)

    Column {
        id: stack

        width: skin.width
        spacing: Theme.smallGap

        TextLabel {
            objectName: "coverageHeadingLabel"
            width: skin.width
            text: skin.host.heading
            font: Theme.subheading
            color: Theme.courseColor(ProgressCoverageView.horribleHackCourseClass, "ColorDark")
        }
        Rectangle { width: skin.width; height: 1; color: Theme.hairline }

        Column {
            objectName: "groupDataGroup"
            width: skin.width
            spacing: Theme.smallGap

            Repeater {
                model: skin.host.rows

                CoverageGroupItemRenderer {
                    width: skin.width
                }
            }
        }
    }
}
