import QtQuick

VideoStepButton {
    iconName: "chevron_left"
}
