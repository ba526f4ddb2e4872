import QtQuick
import Wayfarer

ShopEntry {
    id: root
    width: 312
    height: 400

    component Amount: TitleLabel { width: root.width - 40; x: 20; size: Theme.largeText; tone: Theme.wood }
    component CoinsPicture: Icon {
        id: picture
        x: (root.width - size) / 2
        y: 20
        size: 176

        CoinsImage { imageKey: picture.name }
    }

    ShopPopupItemSmallPositionView {
        viewName: "Small"
        contentHolder: root.content
        limitsRelatedObjects: [root, root.content]
        buyButton: buy
        priceText: ({text: buy.priceLabel, format: "${0}"})
        loaderObject: buy.loader
        coinsRoot: coins
        bigCoinsRewardText: coinsAmount
        oldCoinsRewardRoot: oldCoins
        oldCoinsRewardValue: oldCoinsAmount
        rewardsRoot: boosters
        smallRewardsRoot: fewBoosters
        smallCoinsRewardRoot: fewCoins
        smallCoinsRewardText: fewCoinsAmount
        infinityLivesRewardRoot: lives
        smallInfinityLivesRewardRoot: fewLives
        infinityLivesText: [livesTime, fewLivesTime]
    }
    ShopPurchaseSpawner { }

    Card { anchors.fill: parent }
    Inset { x: 12; y: 12; width: parent.width - 24; height: 244; corner: 28 }

    Item {
        id: coins

        Repeater {
            model: ["Coins1", "Coins2", "Coins3", "Coins4", "Coins5", "Coins6"]
            CoinsPicture { required property string modelData; name: modelData }
        }
        Amount { id: coinsAmount; y: 182 }
        Card {
            id: oldCoins
            x: -6; y: -16; width: 140; height: 58; corner: 24; lip: 5

            Label { id: oldCoinsAmount; width: parent.width; height: parent.faceHeight; size: Theme.smallText; ShopPopupTextStrikethroughLine {} }
        }
    }

    Grid { id: boosters; x: (root.width - width) / 2; y: 134 - height / 2; columns: 2; horizontalItemAlignment: Grid.AlignHCenter; visible: false }
    Row { id: fewBoosters; x: (root.width - width) / 2; y: 34; scale: Math.min(1, 280 / Math.max(width, 1)); visible: false }

    Item {
        id: lives
        visible: false

        Icon { x: 66; y: 26; name: "HeartInfinite"; size: 180 }
        Amount { id: livesTime; y: 180 }
    }
    Item {
        id: fewLives
        visible: false

        Icon { x: 81; y: 20; name: "HeartInfinite"; size: 150 }
        Amount { id: fewLivesTime; y: 118 }
    }
    Row {
        id: fewCoins
        x: (root.width - width) / 2
        y: 188
        spacing: 8
        visible: false

        Icon { name: "Coin"; size: 58 }
        TitleLabel { id: fewCoinsAmount; height: 58; size: Theme.bodyText; tone: Theme.wood }
    }

    ShopBuyButton { id: buy; x: 16; y: 268 }
}
