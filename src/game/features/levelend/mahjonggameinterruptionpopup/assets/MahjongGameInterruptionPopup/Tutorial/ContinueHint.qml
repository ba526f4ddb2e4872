import QtQuick
import Wayfarer

TutorialHint {
    id: root
    text: Texts.firstLoseContinue
    below: true
    gap: 36

    TutorialHand { objectName: "tutorialHand"; x: root.width - 70; y: root.height * 0.6 }
}
