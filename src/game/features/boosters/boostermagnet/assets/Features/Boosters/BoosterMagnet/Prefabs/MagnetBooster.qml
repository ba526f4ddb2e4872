import QtQuick
import Wayfarer

// The magnet swings in, the tiles snap to its poles, and all of it bursts.
Item {
    id: root

    component Place: Item {
        id: place

        property real wait

        width: 160
        height: 160

        BoosterMagnetAnimationDomino {
            domino: place
            waitBeforeActivationTime: place.wait
            animTime: 0.34
            dominoesSize: [Qt.size(160, 160), Qt.size(320, 160)]
        }
    }

    objectName: "magnetEffect"
    anchors { centerIn: parent; verticalCenterOffset: -160 }
    visible: false

    BoosterMagnetAnimation { animator: animator; playTime: 1.25; dominoesPositions: [first, second, third, fourth] }
    SoundSystemEventComponent { eventName: "Magnet"; invokeOnEnable: true }

    Animator {
        id: animator
        Clip {
            name: "MagnetPlay"; duration: 1200

            Keyframes {
                target: magnet; times: [0, 0.2, 0.44, 0.5, 0.56, 0.78, 0.92, 1]
                scale: [0, 1, 1, 1.1, 1, 1, 0, 0]
                rotation: [-50, 0, 0, 5, -4, 0, 30, 30]
            }
            Keyframes { target: catches; times: [0, 0.62, 0.7, 0.8, 1]; scale: [1, 1, 1.12, 0, 0] }
            ClipEvent { at: 900; onFired: stars.play() }
        }
    }

    Item {
        id: magnet
        y: -130
        scale: 0

        Rays { anchors.centerIn: parent; size: 760 }
        Icon { anchors.centerIn: parent; name: "Magnet"; size: 380; rotation: 145 }
    }
    Item {
        id: catches
        y: 150

        Place { id: third; x: -230; y: -20; rotation: 14; wait: 0.2 }
        Place { id: fourth; x: 70; y: -20; rotation: -14; wait: 0.16 }
        Place { id: first; x: -150; y: -110; rotation: 6; wait: 0.08 }
        Place { id: second; x: -10; y: -110; rotation: -6; wait: 0.12 }
    }
    Burst { id: stars; y: 130; autoPlay: false; colors: [Theme.gold.top, Theme.white, Theme.red.top]; count: 22; size: 76; speed: 1500; life: 340 }
}
