import QtQuick
import Wayfarer

// A hand on the middle of its location.
TutorialElement {
    anchors.fill: parent

    TutorialHand { objectName: "tutorialHand"; anchors.centerIn: parent }
}
