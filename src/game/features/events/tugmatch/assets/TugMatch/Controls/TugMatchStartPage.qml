import QtQuick
import Wayfarer

// The match on offer, its cooldown, or the offline notice, above the rewards of every round.
Item {
    id: root

    readonly property alias view: page
    property var closeButton: null

    implicitWidth: 810
    implicitHeight: 860

    TugMatchStartView {
        id: page
        animator: animator
        closeButton: root.closeButton
        closeTime: 0.25
        startButton: start
        readyPage: [ready]
        cooldownTimerText: cooldownTimer.label
        cooldownPage: [cooldown]
        offlinePage: [offline]
        rewardsFadeGroup: rewards
        topContainerRewards: ["Coins"]
        rewardsTopContainer: topRow
        rewardsBottomContainer: bottomRow
    }
    TugMatchStartViewAnalytics { tugMatchStartView: page }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; opacity: [0, 1]; duration: 200 }
        Clip { name: "Hide"; opacity: [1, 0]; duration: 240 }
    }

    Item {
        id: banner
        width: parent.width; height: 300

        Rays { anchors.centerIn: rope; size: 330 }
        Picture { id: rope; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 260; height: 260; source: "TugMatch/Rope" }
    }

    Item {
        id: rewards
        objectName: "tugMatchAllRewards"
        y: 300; width: parent.width; height: 330

        Label { width: parent.width; height: 48; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchAllRewards }
        Inset {
            y: 56; width: parent.width; height: 270
            Row { id: topRow; anchors.horizontalCenter: parent.horizontalCenter; y: 8; height: 132; spacing: 18 }
            Row { id: bottomRow; anchors.horizontalCenter: parent.horizontalCenter; y: 136; height: 132; spacing: 18 }
        }
    }

    Item {
        id: ready
        objectName: "tugMatchReady"
        y: 640; width: parent.width; height: 220
        visible: false

        Label { width: parent.width; height: 96; wrap: true; size: Theme.smallText; text: Texts.tugMatchStartHint }
        TextButton { id: start; objectName: "tugMatchStart"; anchors.horizontalCenter: parent.horizontalCenter; y: 104; width: 460; height: 116; text: Texts.tugMatchStart }
    }

    Item {
        id: cooldown
        objectName: "tugMatchCooldown"
        y: 640; width: parent.width; height: 220
        visible: false

        Label { width: parent.width; height: 60; text: Texts.tugMatchCooldown }
        TimerPlate { id: cooldownTimer; objectName: "tugMatchCooldownTimer"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 380; height: 84 }
    }

    Item {
        id: offline
        objectName: "tugMatchOffline"
        y: 640; width: parent.width; height: 220
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "Wifi"; size: 100; color: Theme.grey.top }
        Label { y: 110; width: parent.width; height: 100; wrap: true; text: Texts.tugMatchOffline }
    }
}
