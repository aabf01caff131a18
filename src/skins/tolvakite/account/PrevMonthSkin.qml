import Bandwise.Skins

// The month chooser's way to the month before.
MonthArrowButton {
    objectName: "prevMonthButton"
    previous: true
    width: 30
}
