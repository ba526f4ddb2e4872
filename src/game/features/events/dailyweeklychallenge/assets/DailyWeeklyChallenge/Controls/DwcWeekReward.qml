import QtQuick
import Wayfarer

// One week reward: what it pays, how many days qualify, and its claim button while it can be claimed.
Card {
    id: root

    required property string rewardType
    property string caption
    property var flights
    readonly property alias view: view

    objectName: "dwcWeekReward" + rewardType
    width: 290
    height: 320

    DailyWeeklyChallengeRewardView {
        id: view
        weekRewardType: root.rewardType
        animator: look
        claimButton: claim
        coinsRewardContainer: coins
        rewardsContainer: others
        coinsVariant: 1
        rewardAnimationContainer: root.flights
        startSpotVariant: ""
    }
    DailyWeeklyChallengeCollectedDaysRewardPanel { weekRewardType: root.rewardType; panelAnimator: look; amountText: days.label }

    Animator {
        id: look
        initial: "Count"
        Clip { name: "Count"; when: "Count"; duration: 1 }
        Clip {
            name: "Idle"; when: "Idle"; duration: 600; loop: true
            Keyframes { target: claim; scale: [1, 1.06, 1] }
            onEntered: claim.visible = true
        }
        Clip {
            name: "Unlock"; when: "Unlock"; duration: 700
            Keyframes { target: claim; scale: [0, 1.2, 1]; easing.type: Easing.OutBack }
            onEntered: claim.visible = true
        }
        Clip {
            name: "Complete"; when: "Complete"; duration: 1
            onEntered: { claim.visible = false; claimed.visible = true }
        }
        Clip {
            name: "Collect"; when: "Collect"; duration: 400
            Keyframes { target: claimed; scale: [0, 1.2, 1] }
            onEntered: { claim.visible = false; claimed.visible = true }
        }
    }

    Label { x: 10; y: 8; width: parent.width - 20; height: 64; text: root.caption; size: Theme.tinyText; wrap: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        height: 116
        spacing: 2
        Row { id: coins; height: parent.height }
        Row { id: others; height: parent.height; spacing: 2 }
    }
    Pill {
        id: days
        readonly property alias label: amount
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196; width: 150; height: 44
        fill: Theme.inset
        Label { id: amount; anchors.fill: parent; size: Theme.tinyText }
    }
    TextButton {
        id: claim
        objectName: "dwcClaim" + root.rewardType
        anchors.horizontalCenter: parent.horizontalCenter
        y: 248; width: 220; height: 64
        text: Texts.dwcClaim
        tone: Theme.gold
        visible: false
    }
    Label { id: claimed; anchors.horizontalCenter: parent.horizontalCenter; y: 252; width: 220; height: 56; text: Texts.dwcClaimed; size: Theme.smallText; color: Theme.good; visible: false }
}
