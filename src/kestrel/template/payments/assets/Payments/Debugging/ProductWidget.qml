import QtQuick
import Wayfarer

Card {
    width: parent ? parent.width : 1000
    height: 200

    PaymentItemComponent {
        buyButton: buy
        nameText: name
        discountText: ({text: discount.label, relatedObjects: [discount]})
        priceText: ({text: buy.priceLabel, format: "${0}"})
        strikethroughPriceText: ({text: oldPrice, format: "${0}"})
        coinsRewardText: ({text: coins, relatedObjects: [coin]})
        coinsPreviousRewardText: ({text: oldCoins, format: "was {0}"})
        limitText: ({text: limit, format: "{0} left"})
        timerText: timer
        limitsRelatedObjects: [buy]
        hideOnLimit: true
        hideOnTimer: true
    }

    Row {
        x: 36
        y: 26
        spacing: 20

        Label { id: name; objectName: "name" }
        Badge { id: discount; size: 58 }
    }

    Row {
        x: 36
        y: 104
        height: 64
        spacing: 16

        Icon { id: coin; name: "Coin"; size: 60 }
        Label { id: coins; objectName: "coins" }
        Label { id: oldCoins; y: 10; size: Theme.smallText; color: Theme.softInk }
        Label { id: limit; objectName: "limit"; y: 10; size: Theme.smallText; color: Theme.bad }
        Label { id: timer; objectName: "timer"; y: 10; size: Theme.smallText; color: Theme.link }
    }

    Label {
        id: oldPrice
        objectName: "oldPrice"
        anchors { right: buy.left; rightMargin: 20; verticalCenter: buy.verticalCenter }
        size: Theme.smallText
        color: Theme.softInk

        Rectangle { anchors.centerIn: parent; width: parent.width; height: 4; color: Theme.bad }
    }

    PriceButton { id: buy; objectName: "buy"; x: parent.width - width - 28; y: 36; width: 280; height: 120; currency: "" }
}
