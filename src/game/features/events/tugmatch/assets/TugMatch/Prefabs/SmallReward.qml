import QtQuick
import Wayfarer

// The rewards of a won round, which were paid as it was won; a touch closes it.
PopupFrame {
    id: root

    objectName: "TugMatchSmallReward"
    title: Texts.tugMatchRoundWon
    tone: Theme.gold
    closable: false

    TugMatchRewardsView { popupType: 1; touchAction: touch; rewardsContainer: rewards; fadeGroup: group; rewardPreShowTime: 0.35; rewardShowTime: 0.4 }

    Inset {
        width: parent.width; height: 330
        Rays { anchors.centerIn: chest; size: 330 }
        Icon { id: chest; anchors.centerIn: parent; name: "ChestOpen"; size: 250 }
    }
    Item {
        id: group
        width: parent.width; height: 220
        Row { id: rewards; anchors.horizontalCenter: parent.horizontalCenter; height: 209; spacing: 20 }
    }
    Label { width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchTapToContinue }
    SoundSystemEventComponent { eventName: "Reward"; invokeOnEnable: true }

    Pressable { id: touch; objectName: "tugMatchRewardTouch"; parent: root; anchors.fill: parent }
}
