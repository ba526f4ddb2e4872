import QtQuick
import Wayfarer

// Fills its host. It shows itself when it is run, and clears the view once the ad has been watched.
Item {
    id: root

    objectName: "winOffer"
    anchors.fill: parent

    MahjongGameWinPopupRewardedAdsView {
        background: outside
        button: watch
        timer: timer.label
        rewardKeeper: keeper
        coinsCount: coinsCount
        bezierCurveId: "Arc"
        flyTime: 0.6
        onOpened: animator.setTrigger("Show")
        onGranted: animator.setTrigger("Clear")
    }
    Animator {
        id: animator
        Clip {
            name: "Show"; target: card; scale: [0.6, 1]; duration: 300; easing.type: Easing.OutBack
            onEntered: offer.visible = true
            Keyframes { target: offer; opacity: [0, 1]; duration: 150 }
            SoundSystemAnimatorComponent { eventName: "PopupOpen" }
        }
        Clip { name: "Clear"; target: offer; opacity: 0; duration: 350; easing.type: Easing.InQuad }
    }

    Item {
        id: offer
        anchors.fill: parent
        visible: false

        // Reaches beyond the stage, to the edges of any window.
        Rectangle {
            id: outside
            objectName: "declineOffer"
            anchors { fill: parent; margins: -2000 }
            color: Theme.shade

            ButtonSpamFree {}
        }

        Panel {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: 640; width: 720; height: 720

            ClickBlocker {}
            TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: -70; maximumWidth: 560; tone: Theme.gold; text: Texts.winOfferTitle }
            Rays { anchors.centerIn: keeper; size: 460 }
            Item { id: keeper; anchors.horizontalCenter: parent.horizontalCenter; y: 130; width: 270; height: 300 }
            TitleLabel { id: coinsCount; objectName: "offerCoins"; anchors { horizontalCenter: keeper.horizontalCenter; bottom: keeper.bottom } tone: Theme.wood }
            AdButton {
                id: watch
                objectName: "watchOffer"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 480; width: 520
                spamFree: true
                text: Texts.winOfferWatch
            }
            Badge { id: timer; label.objectName: "offerTimer"; x: watch.x + watch.width - 60; y: watch.y - 34; size: 92 }
        }

        TitleLabel { y: card.y + card.height + 20; width: parent.width; size: Theme.bodyText; text: Texts.winOfferDecline }
    }
}
