import Bandwise.Skins

// The month chooser's way to the month after.
MonthArrowButton {
    objectName: "nextMonthButton"
}
