import QtQuick
import Wayfarer

ShopEntry {
    id: root
    height: 380

    ShopPopupItemNoAdsPackView {
        viewName: "NoAds"
        contentHolder: root.content
        limitsRelatedObjects: [root, root.content]
        buyButton: card.buyButton
        priceText: ({text: card.buyButton.priceLabel, format: "${0}"})
        strikethroughPriceText: ({text: card.oldPriceLabel, format: "${0}"})
        loaderObject: card.buyButton.loader
        nameText: card.nameLabel
        discountText: ({text: card.discountBadge.label, relatedObjects: [card.discountBadge]})
        rewardsRoot: card
        infinityLivesRewardRoot: card
    }
    ShopPurchaseSpawner { }

    ShopPackCard {
        id: card
        tone: Theme.red

        Icon { x: 46; y: 16; name: "NoAds"; size: 184 }
        Label { x: 270; y: 12; width: parent.width - 300; height: parent.height - 24; wrap: true; text: Texts.shopNoAdsNote }
    }
}
