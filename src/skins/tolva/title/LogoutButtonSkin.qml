import QtQuick
import Bandwise.Skins

SecondaryButton {
    iconName: "exit_to_app"
}
