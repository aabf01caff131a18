import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The exam timer in a course's colours.
TimerComponent {
    required property string courseClass

    timerWidth: 478
    textSize: 22
    trackColor: Theme.courseColor(courseClass, "Color")
    trackHighLightColor: Theme.courseColor(courseClass, "ColorDark")
    progressLeftColor: trackColor
    progressMidColor: trackHighLightColor
    progressRightColor: trackColor
    timeTextColor: trackHighLightColor
    buttonColor: Theme.card
    buttonDownOverColor: Theme.courseColor(courseClass, "Tint")
}
