import QtQuick
import Wayfarer

// How the rush works.
PopupFrame {
    id: root

    objectName: "CoinsRushInfo"
    title: Texts.coinsRushInfoTitle
    tone: Theme.blue
    autoClose: false

    CoinsRushInfoView { closeButton: root.closeButton; playerInfo: players; coinsWinAmount: amount; coinsWinAmountPool: pool }

    Row {
        spacing: 16
        Icon { name: "Coins5"; size: 120 }
        TitleLabel { id: amount; objectName: "coinsRushInfoPot"; width: 300; height: 120; size: Theme.hugeText; tone: Theme.gold }
    }
    Label { objectName: "coinsRushInfoPlayers"; width: parent.width; height: 160; wrap: true; LocalizationTextView { id: players; localizationId: "coinsRushInfoPlayers" } }
    Label { objectName: "coinsRushInfoPool"; width: parent.width; height: 120; wrap: true; LocalizationTextView { id: pool; localizationId: "coinsRushInfoPool" } }
}
