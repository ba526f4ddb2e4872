import QtQuick
import Wayfarer

PopupFrame {
    id: root
    objectName: "BombPopup"
    title: Texts.bombPopupTitle
    tone: Theme.red
    showSound: "Lose"
    autoClose: false

    MahjongGameInterruptionAnalyticsView {}
    MahjongGameBombPopup {
        hintsView: pages.hints
        lvlPassPercentage: pages.percentage
        disarmPrice: disarm.priceLabel
        disarmButton: disarm
        nextButtons: [giveUp, root.closeButton]
    }

    InterruptionPages {
        id: pages
        text: Texts.bombPopupHint

        Icon {
            anchors.centerIn: parent
            name: "MahjongGame/Bomb/Flash"
            size: 380

            Animator {
                initial: "Flicker"
                Clip { name: "Flicker"; loop: true; scale: [1, 1.06, 1]; rotation: [0, 4, 0]; duration: 1200 }
            }
        }
        Icon { anchors.centerIn: parent; name: "Bomb"; size: 230 }
    }
    PriceButton { id: disarm; objectName: "disarm"; width: 740; height: 160; text: Texts.bombPopupDisarm }
    TextButton { id: giveUp; objectName: "giveUp"; width: 400; height: 110; tone: Theme.red; text: Texts.interruptionGiveUp }

    InterruptionCoins { parent: root; opacity: root.dim.opacity }
}
