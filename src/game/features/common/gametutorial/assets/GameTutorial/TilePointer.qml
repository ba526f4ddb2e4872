import QtQuick
import Wayfarer

// A pointer: a hand on the tile that the stage waits for.
TutorialElement {
    GameTutorialFieldPointerUpdater { dominoCenterComponent: centre }
    GameTutorialCenterTransformOnDomino { id: centre; object: hand; dynamicPosition: true }

    TutorialHand { id: hand; objectName: "tutorialHand" }
}
