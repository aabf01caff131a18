pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Skins

// Three chillies, of which `difficulty` are in the course's colour.
Row {
    id: rating

    property int difficulty
    property string courseClass

    objectName: "chillies"
    spacing: 5

    Repeater {
        model: 3

        Chilli {
            required property int index

            objectName: "chilli" + (index + 1)
            fillColour: index < rating.difficulty ? Theme.courseColor(rating.courseClass, "Color") : "#303030"
        }
    }
}
