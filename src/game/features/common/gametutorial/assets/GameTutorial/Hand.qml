import QtQuick
import Wayfarer

// A hand on the middle of its location. It comes from the side: below a booster there is no room for it.
TutorialElement {
    anchors.fill: parent

    TutorialHand { objectName: "tutorialHand"; anchors.centerIn: parent; rotation: -65 }
}
