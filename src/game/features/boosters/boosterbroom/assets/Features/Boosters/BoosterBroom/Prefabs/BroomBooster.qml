import QtQuick
import Wayfarer

// The broom sweeps across the board, and back along the hand.
Item {
    id: root

    readonly property real boardY: height / 2 - 110
    readonly property real handY: height - 520

    objectName: "broomEffect"
    anchors.fill: parent

    BoosterBroomAnimation { playTime: 1.9; onTileSwept: centre => puff.createObject(root, { x: centre.x, y: centre.y }) }
    SoundSystemEventComponent { eventName: "Whoosh"; invokeOnEnable: true }

    Animator {
        initial: "Sweep"
        Clip {
            name: "Sweep"; duration: 1800

            Keyframes {
                target: broom; times: [0, 0.47, 0.53, 1]; easing.type: Easing.Linear
                x: [-250, root.width - 60, root.width - 60, -400]
                y: [root.boardY, root.boardY + 100, root.handY, root.handY]
            }
            Keyframes { target: broom; rotation: [25, -20, 22, -22, 22, -20, 22, -20] }
            ClipEvent { at: 550; name: "FieldTilesRemoved" }
            ClipEvent { at: 1150; name: "HandTilesRemoved" }
        }
    }

    Item {
        id: broom
        x: -250
        z: 1

        Trail { colors: [Theme.white, Theme.gold.top]; size: 80; spacing: 22 }
        Picture { x: -220; y: -470; width: 440; height: 550; source: "Features/Boosters/BoosterBroom/Broom" }
    }

    Component {
        id: puff
        Burst { colors: [Theme.gold.top, Theme.white]; count: 10; size: 68; speed: 900; life: 600 }
    }
}
