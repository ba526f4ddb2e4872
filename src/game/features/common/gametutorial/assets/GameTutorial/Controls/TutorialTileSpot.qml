import QtQuick
import Wayfarer

// Lifts one tile over the dimmer, on a glow. Its location is the board.
TutorialElement {
    id: root

    // Such as `({Layer: 0, Position: {x: 5, y: 8}})`.
    required property var tile

    anchors.fill: parent
    faded: glow

    GameTutorialCenterTransformOnDomino { object: glow; dominoPosition: root.tile }
    GameTutorialDominoSelector { dominoes: [root.tile] }
    // A picked tile counts, so that the stage's own end is not taken for its loss.
    GameTutorialDominoPresenceChecker { positionToCheck: root.tile; checkInHand: true }

    Glow { id: glow; size: 440 }
}
