import QtQuick
import Wayfarer

PopupFrame {
    objectName: "ExitPopup"
    title: Texts.interruptionExitTitle
    autoClose: false
    closeButton.onClicked: view.CloseClick()

    MahjongGameInterruptionExitPopup {
        id: view
        animator: pages.animator
        lvlPassPercentage: pages.percentage
        hintsView: pages.hints
    }
    MahjongGameInterruptionAnalyticsView {}

    InterruptionPages {
        id: pages
        text: Texts.interruptionExitText

        Rays { anchors.centerIn: parent; size: 420 }
        Icon {
            anchors.centerIn: parent
            name: "MahjongGameInterruptionPopup/Signpost"
            size: 350
            transformOrigin: Item.Bottom

            // A slow sway for as long as the popup is open, a few poses a second, with the rays behind it.
            Animator {
                initial: "Sway"
                Clip { name: "Sway"; loop: true; rotation: [-1.5, 1.5, -1.5]; duration: 2600; rate: 12 }
            }
        }
    }

    TextButton { objectName: "playOn"; width: 680; height: 160; text: Texts.interruptionPlayOn; onClicked: view.CloseClick() }
    TextButton { objectName: "giveUp"; width: 400; height: 110; tone: Theme.red; text: Texts.interruptionLeave; onClicked: view.Next() }
}
