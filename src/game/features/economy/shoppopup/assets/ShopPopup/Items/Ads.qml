import QtQuick
import Wayfarer

ShopEntry {
    id: root
    height: 190

    ShopPopupItemAdsView { viewName: "Ads"; contentHolder: root.content; button: watch; coinsText: amount }

    Card { anchors.fill: parent }
    Icon { x: 36; y: 12; name: "Coins1"; size: 156 }
    TitleLabel { id: amount; x: 200; y: 20; width: 380; height: 84; horizontalAlignment: Text.AlignLeft; size: Theme.titleText; tone: Theme.wood }
    Label { x: 204; y: 104; width: 400; horizontalAlignment: Text.AlignLeft; size: Theme.smallText; text: Texts.shopFreeCoins }

    AdPlaceButton {
        id: watch
        objectName: "watch"
        x: parent.width - width - 26; y: 32; width: 330; height: 120
        text: Texts.shopFree

        RewardAnimationAdsComponent { advertisingButton: watch }
    }
}
