import QtQuick
import Wayfarer

PopupFrame {
    id: root
    objectName: "LivesPopup"
    title: Texts.livesTitle

    component HeartPicture: Inset {
        property alias icon: heart.name
        readonly property alias count: count

        width: root.contentWidth
        height: 400

        Rays { anchors.centerIn: parent; size: 390 }
        Icon {
            id: heart
            anchors.centerIn: parent
            name: "Heart"
            size: 300

            // A beat, then a rest in which the heart holds still and asks for no frame but the one that ends it.
            Animator {
                initial: "Beat"
                Clip { name: "Beat"; scale: [1, 1.07, 1, 1.04, 1]; duration: 640; next: "Rest" }
                Clip { name: "Rest"; scale: [1, 1]; duration: 960; rate: 1; next: "Beat" }
            }
        }
        TitleLabel { id: count; anchors.centerIn: parent; anchors.verticalCenterOffset: -10; size: Theme.titleText; tone: Theme.red }
    }

    LivesPopupView {
        id: view
        purchaseScreen: purchase
        fullScreen: full
        infinityScreen: infinity
        purchasePriceLabel: refill.priceLabel
        nextLifeTimeLeft: nextLife.label
        infinityLifeTimeLeft: infinityLeft.label
        purchaseCurrentLives: missingHeart.count
        fullLivesCount: fullHeart.count
    }

    Stack {
        id: purchase
        width: parent.width

        HeartPicture { id: missingHeart }
        Label { width: parent.width; text: Texts.livesNextIn }
        TimerPlate { id: nextLife; width: 380; height: 80; label.objectName: "nextLifeTime" }
        PriceButton { id: refill; objectName: "refill"; text: Texts.livesRefill; onClicked: view.PurchaseLives() }
    }

    Stack {
        id: full
        width: parent.width

        HeartPicture { id: fullHeart }
        Label { width: parent.width; wrap: true; text: Texts.livesFullHint }
        TextButton { objectName: "livesFullOkay"; text: Texts.livesOkay; onClicked: view.ClosePopup() }
    }

    Stack {
        id: infinity
        width: parent.width

        HeartPicture { icon: "HeartInfinite" }
        Label { width: parent.width; text: Texts.livesInfiniteHint }
        TimerPlate { id: infinityLeft; width: 380; height: 80 }
        TextButton { objectName: "livesInfiniteOkay"; text: Texts.livesOkay; onClicked: view.ClosePopup() }
    }
}
