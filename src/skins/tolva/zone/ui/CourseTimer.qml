import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The exam timer in a course's colours.
TimerComponent {
    required property string courseClass
    readonly property color bright: Theme.courseColor(courseClass, "Color")
    readonly property color dark: Theme.courseColor(courseClass, "ColorDark")

    timerWidth: 478
    textSize: 22
    trackColor: bright
    trackHighLightColor: dark
    progressLeftColor: bright
    progressMidColor: dark
    progressRightColor: bright
    timeTextColor: dark
    buttonColor: Theme.card
    buttonDownOverColor: Theme.courseColor(courseClass, "Tint")
}
