import QtQuick

VideoStepButton {
    iconName: "chevron_right"
}
