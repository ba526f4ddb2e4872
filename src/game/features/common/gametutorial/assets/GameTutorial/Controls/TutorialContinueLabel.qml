import QtQuick
import Wayfarer

Rectangle {
    width: words.width + 64
    height: words.height + 20
    radius: height / 2
    color: Theme.night

    Label { id: words; anchors.centerIn: parent; text: Texts.tutorialTapToContinue; size: Theme.smallText; color: Theme.white }

    Animator {
        initial: "Breathe"
        Clip { name: "Breathe"; loop: true; scale: [1, 1.05, 1]; duration: 1400 }
    }
}
