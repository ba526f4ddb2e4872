import QtQuick
import Wayfarer

// The arrow turns back over the board.
Item {
    objectName: "undoEffect"
    anchors { centerIn: parent; verticalCenterOffset: -110 }
    visible: false

    BoosterUndoAnimation { particleSystem: sparkles; playTime: 0.7 }
    SoundSystemEventComponent { eventName: "Undo"; invokeOnEnable: true }

    Animator {
        initial: "Play"
        Clip {
            name: "Play"; target: emblem; duration: 650
            scale: [0.4, 1, 1.1]; opacity: [0, 1, 0]; rotation: [60, 0, -40]
        }
    }

    Item {
        id: emblem

        Glow { anchors.centerIn: parent; size: 560 }
        Icon { anchors.centerIn: parent; name: "BoosterUndo"; size: 280 }
    }
    Burst { id: sparkles; autoPlay: false; colors: [Theme.gold.top, Theme.white]; count: 16; size: 64; speed: 1100; life: 650 }
}
