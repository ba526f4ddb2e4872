import QtQuick
import Wayfarer

// The invitation: the pot, the run's time, and a search for the other players.
Item {
    id: root

    readonly property alias view: start

    objectName: "coinsRushStart"
    implicitWidth: 860
    implicitHeight: 960

    CoinsRushStartView {
        id: start
        animator: animator
        closeButton: close
        closeTime: 0.25
        rewardText: reward
        timerText: timer.label
        searchText: search
        startButton: startButton
        tabToContinueButton: continueButton
        userView: user.view
        memberViews: [m1.view, m2.view, m3.view, m4.view, m5.view, m6.view, m7.view, m8.view]
    }
    CoinsRushStartViewAnalytics { coinsRushStartView: start }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; target: root; opacity: [0, 1]; duration: 200 }
        Clip { name: "Hide"; target: root; opacity: [1, 0]; duration: 240 }
        Clip {
            name: "Search"; layer: 1; duration: 3500
            Keyframes { target: crowd; rotation: [0, 360]; easing.type: Easing.InOutCubic }
            ClipEvent { at: 0; onFired: startButton.visible = false }
            ClipEvent { at: 3500; onFired: continueButton.visible = true }
        }
    }

    CloseButton { id: close; objectName: "close"; x: parent.width - 92; y: 0 }

    Label { y: 20; x: 100; width: parent.width - 200; height: 60; size: Theme.bodyText; text: Texts.coinsRushPot }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84; height: 110
        spacing: 16
        Icon { name: "Coins5"; size: 110 }
        TitleLabel { id: reward; objectName: "coinsRushStartPot"; width: 280; height: 110; size: Theme.hugeText; tone: Theme.gold }
    }
    TimerPlate { id: timer; objectName: "coinsRushStartTime"; anchors.horizontalCenter: parent.horizontalCenter; y: 210; width: 300; height: 68 }

    Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300; width: 540; height: 420

        Rays { anchors.centerIn: parent; size: 460 }
        Item {
            id: crowd
            anchors.centerIn: parent
            width: 420; height: 420
            function px(i) { return width / 2 + Math.cos(i / 8 * 2 * Math.PI) * 170 - 50 }
            function py(i) { return height / 2 + Math.sin(i / 8 * 2 * Math.PI) * 170 - 50 }
            CoinsRushFace { id: m1; x: crowd.px(0); y: crowd.py(0); width: 100; height: 100 }
            CoinsRushFace { id: m2; x: crowd.px(1); y: crowd.py(1); width: 100; height: 100 }
            CoinsRushFace { id: m3; x: crowd.px(2); y: crowd.py(2); width: 100; height: 100 }
            CoinsRushFace { id: m4; x: crowd.px(3); y: crowd.py(3); width: 100; height: 100 }
            CoinsRushFace { id: m5; x: crowd.px(4); y: crowd.py(4); width: 100; height: 100 }
            CoinsRushFace { id: m6; x: crowd.px(5); y: crowd.py(5); width: 100; height: 100 }
            CoinsRushFace { id: m7; x: crowd.px(6); y: crowd.py(6); width: 100; height: 100 }
            CoinsRushFace { id: m8; x: crowd.px(7); y: crowd.py(7); width: 100; height: 100 }
        }
        CoinsRushFace { id: user; anchors.centerIn: parent; width: 190; height: 190 }
    }

    Label { y: 730; x: 60; width: parent.width - 120; height: 70; visible: !search.visible; wrap: true; size: Theme.smallText; text: Texts.coinsRushInvite }
    TitleLabel { id: search; objectName: "coinsRushSearch"; anchors.horizontalCenter: parent.horizontalCenter; y: 716; width: 300; height: 90; visible: false; size: Theme.titleText; tone: Theme.blue }

    TextButton { id: startButton; objectName: "coinsRushStartSearch"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 140; width: 400; height: 130; text: Texts.coinsRushStart }
    TextButton { id: continueButton; objectName: "coinsRushTapToContinue"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 140; width: 640; height: 130; visible: false; tone: Theme.blue; text: Texts.coinsRushTapToContinue }
}
