import QtQuick
import Wayfarer

// One deal's product: its coins, its boosters and its unlimited lives, the old price and the button that buys it.
// The components that take part in its purchase are declared where it is used.
Item {
    id: root

    property var tone: Theme.gold
    property bool compact: false
    // Where each booster shows: with its count, or, for a reward that has none, its icon alone.
    property string boostersContainer: "Offers/RewardsContainers/Booster"
    readonly property alias widget: widget
    readonly property alias animator: animator

    objectName: "offerProduct"
    width: parent ? parent.width : 860
    height: compact ? 250 : 400

    PaymentItemComponent {
        id: widget
        buyButton: buy
        priceText: ({text: buy.priceLabel, format: "${0}"})
        strikethroughPriceText: ({text: oldPrice, format: "${0}"})
        discountText: ({text: discount.label, relatedObjects: [discount]})
    }
    OfferRewardSetter {
        coinsRoot: coinsPile
        coinsAmountText: coins
        hideCoinsWhenEmpty: true
        boostersRoot: boosters
        boostersContainer: root.boostersContainer
        hideBoostersWhenEmpty: true
        infLivesRoot: lives
        hideInfLivesWhenEmpty: true
    }
    ShopPurchaseSpawner {}
    OfferPriceViewSizeAutoController { prices: [buy.priceLabel, oldPrice] }
    OfferAutoPlayAnimation {
        animator: animator
        stateToKeys: [{PaymentAsyncResultState: "Purchased", AnimatorKey: "Bought"},
            {PaymentAsyncResultState: "Canceled", AnimatorKey: "Refused"},
            {PaymentAsyncResultState: "Failed", AnimatorKey: "Refused"}]
    }

    Animator {
        id: animator
        Clip { name: "Bought"; duration: 420; Keyframes { target: card; scale: [1, 1.06, 1] } SoundSystemAnimatorComponent { eventName: "Reward" } }
        Clip { name: "Refused"; layer: 1; duration: 300; Keyframes { target: buy; shiftX: [0, 12, -12, 0] } }
    }

    Inset {
        id: card
        width: parent.width
        height: parent.height - (root.compact ? 120 : 150)

        Row {
            anchors.centerIn: parent
            spacing: 26

            Column {
                id: coinsPile
                anchors.verticalCenter: parent.verticalCenter
                spacing: -10
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "Coins4"; size: root.compact ? 90 : 130 }
                TitleLabel { id: coins; objectName: "offerCoins"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.largeText; tone: Theme.wood }
            }
            Row { id: boosters; objectName: "offerBoosters"; anchors.verticalCenter: parent.verticalCenter; spacing: 6 }
            Row { id: lives; objectName: "offerLives"; anchors.verticalCenter: parent.verticalCenter }
        }
        Badge { id: discount; x: parent.width - width / 2 - 30; y: -24; size: 86; tone: Theme.red }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 30

        Label {
            id: oldPrice
            objectName: "offerOldPrice"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.softInk

            Rectangle { anchors.centerIn: parent; width: parent.width + 8; height: 5; rotation: -8; color: Theme.bad }
        }
        ShopBuyButton { id: buy; objectName: "offerBuy"; height: root.compact ? 110 : 130; width: 320 }
    }
}
