import Bandwise.Framework
import Bandwise.Skins

TimerButton {
    required property TimerComponent timer

    buttonColor: timer.buttonColor
    buttonDownOverColor: timer.buttonDownOverColor
    text: timer.copy("timer_" + objectName)
}
