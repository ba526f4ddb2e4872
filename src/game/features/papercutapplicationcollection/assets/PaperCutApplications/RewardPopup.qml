import QtQuick
import Wayfarer

// What a completed picture paid.
PopupFrame {
    id: root

    objectName: "PaperCutRewardPopup"
    title: Texts.applicationRewardTitle
    tone: Theme.gold

    PaperCutApplicationRewardPopup { coinsHolder: coins; coinsCount: coinsCount; rewardsHolder: others }
    SoundSystemEventComponent { eventName: "Reward"; invokeOnEnable: true }

    Inset {
        width: parent.width
        height: 420

        Rays { anchors.centerIn: parent; size: 400 }
        Row {
            id: coins
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 16
            visible: false

            Icon { name: "Coins3"; size: 130 }
            TitleLabel { id: coinsCount; objectName: "paperCutRewardCoins"; width: 220; height: 130; size: Theme.hugeText; tone: Theme.gold }
        }
        Row {
            id: others
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            height: 180
            spacing: 24
        }
    }
    Label { width: parent.width; wrap: true; text: Texts.applicationRewardText; horizontalAlignment: Text.AlignHCenter }
    TextButton { objectName: "paperCutRewardCollect"; text: Texts.applicationCollect; onClicked: root.close() }
}
