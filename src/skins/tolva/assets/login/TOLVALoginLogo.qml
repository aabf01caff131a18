import QtQuick
import Bandwise.Skins

Picture {
    implicitWidth: 196
    implicitHeight: width * 88 / 490
    path: "tolva/assets/login/tolva-logo.svg"
    Accessible.role: Accessible.Graphic
    Accessible.name: "TOLVA"
}
