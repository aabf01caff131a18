pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Skins

// The wheel of the progress tabs' country chooser, whose rows are the chooser's own.
PatchedSpinnerListSkin {
    id: skin

    row: Component {
        ProgressDropDownItemRenderer {
            width: skin.rowWidth
            chosen: index === skin.list.selectedIndex
            onClicked: skin.tap(index)
        }
    }
}
