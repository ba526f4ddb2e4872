import QtQuick
import Wayfarer

// A whirl of sparkles over the board.
Item {
    objectName: "shuffleEffect"
    anchors { centerIn: parent; verticalCenterOffset: -110 }
    visible: false

    BoosterShuffleAnimation { animator: animator; playTime: 0.85 }
    SoundSystemEventComponent { eventName: "Shuffle"; invokeOnEnable: true }

    Animator {
        id: animator
        Clip {
            name: "ShufflePlay"; duration: 800

            Keyframes { target: emblem; scale: [0.3, 1.1, 1, 0.6]; opacity: [0, 1, 1, 0]; rotation: [-30, 8, -6, 20] }
            Keyframes { target: whirl; rotation: [0, 400]; scale: [0.3, 1]; opacity: [1, 1, 0] }
        }
    }

    Item {
        id: whirl

        Repeater {
            model: 8
            Icon {
                readonly property real angle: index * Math.PI / 4
                x: Math.cos(angle) * 440 - size / 2
                y: Math.sin(angle) * 440 - size / 2
                name: "Sparkle"
                size: index % 2 ? 90 : 130
                color: index % 2 ? Theme.white : Theme.gold.top
            }
        }
    }
    Item {
        id: emblem
        opacity: 0

        Glow { anchors.centerIn: parent; size: 620 }
        Icon { anchors.centerIn: parent; name: "BoosterShuffle"; size: 300 }
    }
}
