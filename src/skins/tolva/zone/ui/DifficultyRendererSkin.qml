import QtQuick
import Bandwise.App
import Bandwise.Skins

// The three chillies side by side, the first on the left. Their colours come from the host.
Row {
    required property DifficultyRenderer host

    spacing: 5

    Chilli { objectName: "chilli1" }
    Chilli { objectName: "chilli2" }
    Chilli { objectName: "chilli3" }
}
