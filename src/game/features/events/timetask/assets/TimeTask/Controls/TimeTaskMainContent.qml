import QtQuick
import Wayfarer

// The race as its three popups show it: running, won or lost.
Item {
    id: root

    readonly property alias view: main
    property var closeButton: null
    // Only the lobby's popup starts the next level.
    property bool hasPlay: false

    implicitWidth: 810
    implicitHeight: 700

    TimeTaskMainView {
        id: main
        inGameState: inGame
        winState: won
        loseState: lost
        animator: animator
        closeButton: root.closeButton
        closeTime: 0.25
    }
    TimeTaskStartViewAnalytics { mainView: main }

    Animator {
        id: animator
        Clip { name: "Hide"; opacity: [1, 0]; duration: 240 }
    }

    Item {
        id: inGame
        objectName: "timeTaskInGame"
        anchors.fill: parent
        visible: false

        TimeTaskMainInGameStateView {
            animator: inGameAnimator
            targetText: target
            rewardsContainer: rewards
            fadeGroup: rewardsGroup
            countdownText: countdown.label
            openTime: 0.4
        }
        Animator { id: inGameAnimator; Clip { name: "Start"; target: hourglass; rotation: [0, 180]; duration: 600; easing.type: Easing.InOutCubic } }

        Icon { id: hourglass; objectName: "timeTaskHourglass"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; name: "Hourglass"; size: 150 }
        TimerPlate { id: countdown; objectName: "timeTaskCountdown"; anchors.horizontalCenter: parent.horizontalCenter; y: 160; width: 380; height: 80 }
        Label {
            objectName: "timeTaskTarget"
            y: 256; width: parent.width; height: 100
            wrap: true
            LocalizationTextView { id: target; localizationId: "timeTaskTarget" }
        }
        Item {
            id: rewardsGroup
            y: 350; width: parent.width; height: 190
            Label { width: parent.width; height: 44; size: Theme.smallText; text: Texts.timeTaskRewardsTitle }
            Row { id: rewards; anchors.horizontalCenter: parent.horizontalCenter; y: 40; height: 143; spacing: 16 }
        }
        TextButton {
            objectName: "timeTaskPlay"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height
            width: 460; height: 120
            visible: root.hasPlay
            text: Texts.timeTaskPlay
            onClicked: main.PlayButtonClicked()
        }
    }

    Item {
        id: won
        objectName: "timeTaskWon"
        anchors.fill: parent
        visible: false

        TimeTaskMainWinStateView {
            animator: wonAnimator
            rewardsContainer: wonRewards
            fadeGroup: wonRewardsGroup
            openTime: 0.6
            touch: wonTouch
            useTouchToClose: root.hasPlay
        }
        Animator {
            id: wonAnimator
            Clip { name: "Win"; target: trophy; scale: [0.4, 1.15, 1]; duration: 600; easing.type: Easing.OutBack; SoundSystemAnimatorComponent { eventName: "Win" } }
        }

        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -30; size: 260 }
        Icon { id: trophy; anchors.horizontalCenter: parent.horizontalCenter; y: 10; name: "Trophy"; size: 180 }
        Label { y: 210; width: parent.width; height: 90; wrap: true; size: Theme.largeText; text: Texts.timeTaskWon }
        Item {
            id: wonRewardsGroup
            y: 310; width: parent.width; height: 200
            Row { id: wonRewards; anchors.horizontalCenter: parent.horizontalCenter; height: 198; spacing: 20 }
        }
        Label { y: parent.height - 60; width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; visible: root.hasPlay; text: Texts.timeTaskTapToContinue }
        Pressable { id: wonTouch; objectName: "timeTaskWonTouch"; anchors.fill: parent; interactable: false }
    }

    Item {
        id: lost
        objectName: "timeTaskLost"
        anchors.fill: parent
        visible: false

        TimeTaskMainLoseStateView {
            animator: lostAnimator
            countdownText: zero.label
            openTime: 0.5
            touch: lostTouch
            useTouchToClose: root.hasPlay
        }
        Animator {
            id: lostAnimator
            Clip { name: "Lose"; target: brokenGlass; rotation: [0, 12, -12, 8, 0]; duration: 500; SoundSystemAnimatorComponent { eventName: "Lose" } }
        }

        Icon { id: brokenGlass; anchors.horizontalCenter: parent.horizontalCenter; y: 10; name: "Hourglass"; size: 170; grey: true }
        TimerPlate { id: zero; anchors.horizontalCenter: parent.horizontalCenter; y: 200; width: 380; height: 80 }
        Label { y: 310; width: parent.width; height: 140; wrap: true; text: Texts.timeTaskLost }
        Label { y: parent.height - 60; width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; visible: root.hasPlay; text: Texts.timeTaskTapToContinue }
        Pressable { id: lostTouch; objectName: "timeTaskLostTouch"; anchors.fill: parent; interactable: false }
    }
}
