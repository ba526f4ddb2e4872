import QtQuick
import Wayfarer

// What a completed picture paid.
PopupFrame {
    id: root

    objectName: "PaperCutRewardPopup"
    title: Texts.applicationRewardTitle
    tone: Theme.gold

    PaperCutApplicationRewardPopup {
        coinsHolder: coins
        coinsCount: coinsCount
        rewardsHolder: others
        centerDefaultContainer: "PaperCutApplications/RewardContainers/Center"
        centerLivesContainer: "PaperCutApplications/RewardContainers/CenterLives"
        sideDefaultContainer: "PaperCutApplications/RewardContainers/Side"
        sideLivesContainer: "PaperCutApplications/RewardContainers/SideLives"
    }
    SoundSystemEventComponent { eventName: "Reward"; invokeOnEnable: true }

    Inset {
        width: parent.width
        height: 480

        Rays { anchors.centerIn: parent; size: 400 }
        Row {
            id: coins
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 16
            visible: false

            Icon { name: "Coins3"; size: 130 }
            TitleLabel { id: coinsCount; objectName: "paperCutRewardCoins"; width: 220; height: 130; size: Theme.hugeText; tone: Theme.gold }
        }
        Row {
            id: others
            objectName: "paperCutRewardItems"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            height: 290
            spacing: 16
        }
    }
    Label { width: parent.width; wrap: true; text: Texts.applicationRewardText; horizontalAlignment: Text.AlignHCenter }
    TextButton { objectName: "paperCutRewardCollect"; text: Texts.applicationCollect; onClicked: root.close() }
}
