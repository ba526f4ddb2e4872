import QtQuick
import Wayfarer

// For "GeneralFullscreen". It takes no presses: each stage decides what may be tapped.
TutorialElement {
    objectName: "tutorialDim"

    Rectangle { anchors.fill: parent; color: Theme.dim }
}
