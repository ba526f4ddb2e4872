import QtQuick
import Wayfarer

TutorialHint {
    id: root
    text: Texts.firstLoseContinue
    below: true
    gap: 36

    // High on the button, so that the hand, which hangs below its finger, covers none of the text under it.
    TutorialHand { objectName: "tutorialHand"; x: root.width - 70; y: root.height * 0.25 }
}
