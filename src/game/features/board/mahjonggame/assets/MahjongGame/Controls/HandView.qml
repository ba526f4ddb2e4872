import QtQuick
import Wayfarer

// The hand in play. Whatever belongs on the eighth slot is anchored to `eighthSlot`, as its child.
HandTray {
    id: root

    readonly property alias hand: hand

    objectName: "hand"

    MahjongGameHand {
        id: hand
        animator: animator
        setuper: root.setuper
        dominoesHolder: tiles
        destroyingDominoesHolder: vanishing
        warningHolder: warnings
        offset: root.gap
        dominoSpeed: 18
        dominoesSize: [Qt.size(root.tileSize, root.tileSize), Qt.size(root.tileSize + root.pitch, root.tileSize)]
        cellWarning: Component { HandWarning { width: root.tileSize; height: root.slotHeight } }
        lastCellWarning: Component { HandWarning { width: root.tileSize; height: root.slotHeight; tone: Theme.red } }
        eightCellWarning: Component { HandWarning { width: root.tileSize; height: root.slotHeight; tone: Theme.red } }
        // One effect for the match's tiles: a node, a region and a box for all three.
        onMatchCleared: centres => burst.createObject(bursts, { points: centres.map(centre => Qt.point(centre.x, centre.y - 30)) })
    }

    Animator {
        id: animator

        Clip { name: "LightShake"; shiftY: [0, 4, 0]; duration: 140 }
        Clip { name: "SimpleShake"; shiftY: [0, 7, -2, 0]; duration: 200 }
        Clip { name: "HeavyShake"; shiftY: [0, 13, -5, 2, 0]; duration: 280 }
        Clip { name: "Warn"; when: "Warning"; layer: 1; loop: true; blend: true; target: rim; opacity: [0, 0.9, 0]; duration: 1100 }
        Clip { name: "Calm"; when: "!Warning"; layer: 1; target: rim; opacity: 0; duration: 200 }
    }

    Drawing {
        id: rim
        z: -1
        anchors { fill: parent; margins: -10 }
        opacity: 0
        visible: opacity > 0
        function elements() {
            return box(0, 0, width, height - 6, 56, Theme.red.bottom, 0.45) + box(4, 4, width - 8, height - 14, 50, Theme.red.bottom)
        }
    }

    Item {
        anchors.fill: root.slots

        Item { id: warnings }
        Item { id: tiles }
        Item { id: vanishing }
        Item { id: bursts }
    }

    Component {
        id: burst

        Burst {
            objectName: "matchBurst"
            colors: [Theme.gold.top, Theme.white, Theme.highlight]
            count: 10
            size: 68
            speed: 1000
            spread: 200
            life: 620
            onFinished: destroy()
        }
    }
}
