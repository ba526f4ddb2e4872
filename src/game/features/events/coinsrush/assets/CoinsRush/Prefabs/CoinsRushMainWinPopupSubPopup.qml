import QtQuick
import Wayfarer

// The coins rush in the win popup: the invitation, the step just won, or the share of a won run.
Item {
    id: root

    objectName: "coinsRushWinBlock"
    anchors.fill: parent

    CoinsRushMainWinPopupSubPopupView {
        animator: animator
        startView: start.view
        coinsRushProgressView: progress.view
        wellDoneView: wellDone.view
        showTime: 0.6
        hideTime: 0.25
    }

    Animator {
        id: animator
        initial: "Show"
        Clip {
            name: "Show"; target: panel; duration: 380
            Keyframes { target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack }
            Keyframes { target: panel; opacity: [0, 1]; duration: 160 }
        }
        Clip { name: "Hide"; opacity: 0; duration: 240 }
    }

    Panel {
        id: panel
        x: 80; y: 470; width: 920; height: 990

        Item {
            x: 30; y: 15; width: 860; height: 960
            CoinsRushStartPanel { id: start; anchors.fill: parent }
            CoinsRushProgressPanel { id: progress; anchors.fill: parent; playText: Texts.coinsRushNextLevel }
            CoinsRushWellDonePanel { id: wellDone; anchors.fill: parent }
        }
    }
}
