import QtQuick
import Wayfarer

// One zone of a picture on its square of 1000 units: its pieces, and its buy button where its settings put it.
Item {
    id: root

    width: 1000
    height: 1000

    PaperCutApplicationZoneView { animator: animator; pieces: pieces; pieceTemplate: "PaperCutApplications/Parts/Piece"; buyPanel: buy.panel }
    Animator {
        id: animator
        Clip { name: "Show"; duration: 500; SoundSystemAnimatorComponent { eventName: "PaperCutPiece" } }
        Clip { name: "SelectColor"; target: pieces; scale: [1, 1.02, 1]; duration: 300 }
        Clip { name: "ApplyColor"; duration: 450; SoundSystemAnimatorComponent { eventName: "PaperCutColor" } }
        Clip { name: "Skip"; duration: 0 }
        Clip { name: "Reset"; duration: 0 }
    }

    Item { id: pieces; width: root.width; height: root.height; transformOrigin: Item.Center }

    ZoneBuyButton { id: buy; objectName: "buy" + root.objectName; z: 1 }
}
