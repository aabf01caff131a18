import QtQuick

// Three rings over the top edge of a page. The origin is on that edge, at the first ring.
Item {
    id: rings

    // Drawn only: every press leaves them out of its search for what it reaches.
    enabled: false

    property color holeColor
    property color ringColor

    component Ring: Item {
        id: ring

        property color holeColor
        property color ringColor

        Rectangle { x: -4.5; y: 6.5; width: 9; height: 9; radius: 4.5; color: ring.holeColor }
        Rectangle { x: -2.5; y: -9; width: 5; height: 21; radius: 2.5; color: ring.ringColor }
    }

    Ring { holeColor: rings.holeColor; ringColor: rings.ringColor }
    Ring { x: 24; holeColor: rings.holeColor; ringColor: rings.ringColor }
    Ring { x: 48; holeColor: rings.holeColor; ringColor: rings.ringColor }
}
