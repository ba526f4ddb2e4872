import QtQuick
import Wayfarer

// A won run: the pot, the player's share, and the field that shared it.
Item {
    id: root

    readonly property alias view: wellDone

    objectName: "coinsRushWellDone"
    implicitWidth: 860
    implicitHeight: 960

    CoinsRushWellDoneView {
        id: wellDone
        animator: animator
        closeButton: collect
        closeTime: 0.25
        mainPrizeText: pot
        yourPrizeText: share
        sharingRewardText: sharing
        userView: user.view
        memberViews: [w1.view, w2.view, w3.view, w4.view, w5.view, w6.view]
    }
    SoundSystemEventComponent { eventName: "Reward"; invokeOnEnable: true }

    Animator {
        id: animator
        initial: "Show"
        Clip {
            name: "Show"; duration: 500
            Keyframes { target: root; opacity: [0, 1]; duration: 200 }
            Keyframes { target: user; scale: [0.4, 1.1, 1]; easing.type: Easing.OutBack }
            ClipEvent { at: 200; onFired: confetti.play() }
        }
        Clip { name: "Hide"; target: root; opacity: [1, 0]; duration: 240 }
    }

    TitleLabel { y: 0; width: parent.width; height: 110; size: Theme.hugeText; tone: Theme.green; text: Texts.coinsRushWellDone }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120; height: 70
        spacing: 12
        Label { width: 220; height: 70; size: Theme.bodyText; horizontalAlignment: Text.AlignRight; text: Texts.coinsRushPot }
        Icon { name: "Coins3"; size: 70 }
        TitleLabel { id: pot; objectName: "coinsRushWellDonePot"; width: 200; height: 70; size: Theme.largeText; tone: Theme.gold; horizontalAlignment: Text.AlignLeft }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200; width: 760; height: 380
        Rays { anchors.centerIn: user; size: 380 }
        CoinsRushFace { id: user; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 200; height: 200 }
        Icon { anchors.horizontalCenter: user.horizontalCenter; y: -30; name: "Crown"; size: 90 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240; spacing: 14
            Item { width: 110; height: 110; CoinsRushFace { id: w1; anchors.fill: parent } }
            Item { width: 110; height: 110; CoinsRushFace { id: w2; anchors.fill: parent } }
            Item { width: 110; height: 110; CoinsRushFace { id: w3; anchors.fill: parent } }
            Item { width: 110; height: 110; CoinsRushFace { id: w4; anchors.fill: parent } }
            Item { width: 110; height: 110; CoinsRushFace { id: w5; anchors.fill: parent } }
            Item { width: 110; height: 110; CoinsRushFace { id: w6; anchors.fill: parent } }
        }
        Confetti { id: confetti; autoPlay: false; anchors.centerIn: user }
    }

    Label {
        objectName: "coinsRushSharing"
        x: 60; y: 600; width: parent.width - 120; height: 80
        wrap: true
        LocalizationTextView { id: sharing; localizationId: "coinsRushShare" }
    }

    Inset {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 690; width: 520; height: 120
        Label { x: 20; width: 220; height: parent.height; size: Theme.bodyText; text: Texts.coinsRushYourPrize }
        Icon { x: 250; anchors.verticalCenter: parent.verticalCenter; name: "Coin"; size: 80 }
        TitleLabel { id: share; objectName: "coinsRushShare"; x: 340; width: 170; height: parent.height; size: Theme.titleText; tone: Theme.gold; horizontalAlignment: Text.AlignLeft }
    }

    TextButton { id: collect; objectName: "close"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 130; width: 420; height: 126; text: Texts.coinsRushCollect }
}
