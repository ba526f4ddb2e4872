import QtQuick
import Wayfarer

Label {
    text: Texts.tutorialTapToContinue
    color: Theme.white

    Animator {
        initial: "Breathe"
        Clip { name: "Breathe"; loop: true; opacity: [1, 0.55, 1]; duration: 1400 }
    }
}
