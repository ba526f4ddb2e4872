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

        Icon { id: pile; x: 58; y: 4; name: "Coins4"; size: 160 }
        TitleLabel { id: coins; x: 18; y: 144; width: 240; size: Theme.largeText; tone: Theme.wood }

        Row {
            x: (parent.width + (coins.text ? 250 : 0) - width) / 2
            y: (root.note ? 80 : 108) - height / 2
            spacing: 10

            // The count is each booster's, so they share one plate. Without boosters the count would be the seconds of
            // the infinite lives.
            Item {
                objectName: "packBoosters"
                anchors.verticalCenter: parent.verticalCenter
                width: group.width + 36
                height: group.height + 16
                visible: boosters.children.length > 0

                Inset { anchors.fill: parent; corner: height / 2 }
                Row {
                    id: group
                    anchors.centerIn: parent
                    spacing: 6

                    Row { id: boosters; anchors.verticalCenter: parent.verticalCenter }
                    TitleLabel { id: count; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText; tone: Theme.wood }
                }
            }
            Row { id: lives; anchors.verticalCenter: parent.verticalCenter }
        }
        Label { x: 270; y: 166; width: parent.width - 290; visible: root.note !== ""; text: root.note; size: Theme.smallText }
    }

    Badge { id: popular; x: root.width - width - 30; y: -18; size: 64; tone: Theme.purple; text: Texts.shopPopular }
    Badge { id: best; x: root.width - width - 30; y: -18; size: 64; tone: Theme.green; text: Texts.shopBest }
}
