pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// A unit's caption over a rule, and its exercises under it.
Item {
    id: skin

    required property CoverageUnitRenderer host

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
            objectName: "exerciseDataGroup"
            width: skin.width
            spacing: Theme.smallGap

            Repeater {
                model: skin.host.rows

                CoverageUnitItemRenderer {
                    width: skin.width
                }
            }
        }
    }
}
