import QtQuick
import QtQuick.Shapes
import Bandwise.Skins

// One chilli of a difficulty, in one solid colour that its renderer gives it.
Shape {
    id: chilli

    property color fillColour

    width: 30
    height: 10
    // Shapes have hard edges on the graphics card unless they are drawn larger and scaled down.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: true
    layer.samples: 4
    layer.textureSize.width: 2 * width * Theme.pixelRatio
    layer.textureSize.height: 2 * height * Theme.pixelRatio

    ShapePath {
        fillColor: chilli.fillColour
        strokeColor: "transparent"

        PathSvg {
            path: "M0 2.2C5 5.5 11 4 17 1.6C21 0 24.5 1.5 24.8 4.2C26.5 4.2 27.3 3 27.5 1L29.3 1.3"
                  + "C29 4.3 27.4 6 24.7 6C23.8 9 20 10 15 10C8 10 2.5 7.5 0 2.2Z"
        }
    }
}
