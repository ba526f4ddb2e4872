import QtQuick
import Wayfarer

// A hand on the middle of its location. It comes from the side: below a booster there is no room for it. Near the
// right edge of the screen it comes from the left, mirrored, so that it stays on the screen.
TutorialElement {
    anchors.fill: parent

    GameTutorialScreenFit { id: fit; width: 2 * 230 }
    TutorialHand {
        objectName: "tutorialHand"
        anchors.centerIn: parent
        rotation: -65
        transform: Scale { xScale: fit.shift < 0 ? -1 : 1 }
    }
}
