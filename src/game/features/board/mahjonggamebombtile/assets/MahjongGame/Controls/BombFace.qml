import QtQuick
import Wayfarer

// A bomb with its seconds on it. Its fuse burns while it counts, and a tick shows that it is defused.
DominoFace {
    id: root

    property string bombType

    drawsFace: false

    BombTileView { image: root.picture; durationText: seconds; animator: fuse; boomParticles: "MahjongGame/Bomb/Blast" }
    BombTimeView { bombType: root.bombType; time: seconds }

    Item {
        id: dial
        x: root.picture.x; y: root.picture.y; width: root.picture.width; height: width
        scale: root.picture.scale

        Icon { id: spark; x: dial.width * 0.68; y: -dial.width * 0.12; name: "MahjongGame/Bomb/Flash"; size: dial.width * 0.44; opacity: 0 }
        Label {
            id: seconds
            objectName: "bombSeconds"
            x: dial.width * 0.1; y: dial.width * 0.3; width: dial.width * 0.72; height: dial.width * 0.56
            size: Math.max(dial.width * 0.48, Theme.tinyText)
            color: Theme.white
        }
        Icon { id: tick; anchors.centerIn: seconds; name: "Check"; size: dial.width * 0.56; scale: 0 }

        Animator {
            id: fuse

            Clip {
                name: "Default"; duration: 1
                Keyframes { target: spark; opacity: 0 }
                Keyframes { target: root.picture; scale: 1 }
            }
            Clip {
                name: "BombReveal"; loop: true; duration: 500
                Keyframes { target: spark; opacity: [1, 1]; scale: [0.8, 1.1, 0.8]; rotation: [0, 30, 0] }
                Keyframes { target: root.picture; scale: [1, 1] }
                Keyframes { target: seconds; property: "color"; values: [Theme.white, Theme.white] }
            }
            Clip {
                name: "CountLast"; loop: true; duration: 500
                Keyframes { target: spark; opacity: [1, 1]; scale: [1, 1.5, 1]; rotation: [0, 45, 0] }
                Keyframes { target: root.picture; scale: [1, 1.24, 1] }
                Keyframes { target: seconds; property: "color"; values: [Theme.highlight, Theme.highlight] }
            }
            Clip {
                name: "Disarm"; duration: 250
                Keyframes { target: spark; opacity: 0 }
                Keyframes { target: seconds; opacity: 0 }
                Keyframes { target: root.picture; scale: 1 }
                Keyframes { target: tick; scale: 1; easing.type: Easing.OutBack }
            }
        }
    }
}
