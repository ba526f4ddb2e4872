import QtQuick
import Wayfarer

// The rack of the hand, with seven or eight slots. Tiles go into `slots`, one `pitch` apart.
Item {
    id: root

    readonly property real gap: 6
    readonly property real padding: 24
    readonly property int slotCount: eighth.visible ? 8 : 7
    readonly property real pitch: (width - 2 * padding + gap) / slotCount
    readonly property real tileSize: pitch - gap
    readonly property real slotHeight: tileSize * 1.14
    readonly property alias slots: slots
    readonly property alias eighthSlot: eighth
    readonly property alias setuper: setuper

    width: 1022
    height: slotHeight + 66

    HandViewSetuper {
        id: setuper
        hand: root
        lastDelimiter: eighth
        keepers: [
            { IsBoosterEightCellAvailable: false, FieldWidth: 1022, IsLastDelimiterVisible: false },
            { IsBoosterEightCellAvailable: true, FieldWidth: 1050, IsLastDelimiterVisible: true }
        ]
    }

    Tray {
        anchors.fill: parent
        places: Array.from({ length: root.slotCount },
            (_, index) => Qt.rect(root.slots.x + index * root.pitch, root.slots.y, root.tileSize, root.slotHeight))
    }

    // The slots are drawn by the tray; these hold their places.
    Item {
        id: slots
        x: root.padding
        y: 22
        width: root.width - 2 * root.padding
        height: root.slotHeight

        Item { id: eighth; x: 7 * root.pitch; width: root.tileSize; height: root.slotHeight; visible: false }
    }
}
