import QtQuick
import Wayfarer

// Coins, boosters and infinite lives on one card.
ShopEntry {
    id: root

    required property string viewName
    property alias tone: card.tone
    property string note

    height: 380

    ShopPopupItemPackView {
        viewName: root.viewName
        contentHolder: root.content
        limitsRelatedObjects: [root, root.content]
        buyButton: card.buyButton
        priceText: ({text: card.buyButton.priceLabel, format: "${0}"})
        strikethroughPriceText: ({text: card.oldPriceLabel, format: "${0}"})
        loaderObject: card.buyButton.loader
        nameText: card.nameLabel
        discountText: ({text: card.discountBadge.label, relatedObjects: [card.discountBadge]})
        coinsRewardText: ({text: coins, relatedObjects: [pile]})
        rewardsRoot: boosters
        infinityLivesRewardRoot: lives
        multText: count
        multTextFormat: "×{0}"
        popularValueLabel: popular
        bestValueLabel: best
    }
    ShopPurchaseSpawner { }

    ShopPackCard {
        id: card

        Icon { id: pile; x: 40; y: -4; name: "Coins4"; size: 196 }
        TitleLabel { id: coins; x: 18; y: 142; width: 240; size: Theme.largeText; tone: Theme.wood }

        Row {
            x: 270 + (parent.width - 290 - width) / 2
            y: root.note ? 4 : 30
            spacing: 10

            Row { id: boosters; anchors.verticalCenter: parent.verticalCenter }
            TitleLabel { id: count; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText; tone: Theme.wood }
            Row { id: lives; leftPadding: 10 }
        }
        Label { x: 270; y: 162; width: parent.width - 290; visible: root.note !== ""; text: root.note; size: Theme.smallText }
    }

    Badge { id: popular; x: root.width - width - 30; y: -18; size: 58; tone: Theme.purple; text: Texts.shopPopular }
    Badge { id: best; x: root.width - width - 30; y: -18; size: 58; tone: Theme.gold; text: Texts.shopBest }
}
