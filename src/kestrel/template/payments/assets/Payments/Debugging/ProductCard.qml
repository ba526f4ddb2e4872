import QtQuick
import Wayfarer

Card {
    id: root

    component Section: Label {
        width: parent.width
        visible: text !== ""
        rich: true
        bold: false
        wrap: true
        size: Theme.tinyText
        horizontalAlignment: Text.AlignLeft
    }

    width: parent ? parent.width : 1000
    height: columns.y + columns.height + 40

    PaymentDebuggingProductView {
        titleText: title
        asyncText: async
        infoText: info
        rewardsText: rewards
        localInfoText: localInfo
        subscriptionText: subscription
        buyButton: buy
        waitImage: cart
        waitColor: Theme.bad
    }

    Icon { id: cart; x: 32; y: 34; name: "Cart"; size: 72; color: Theme.ink }
    Label { id: title; x: 124; y: 38 }
    TextButton { id: buy; objectName: "buy"; x: parent.width - width - 28; y: 22; width: 240; height: 100; text: "Buy" }

    Row {
        id: columns
        x: 32
        y: 134
        spacing: 16

        Column {
            width: root.width * 0.56
            spacing: 12

            Section { id: async }
            Section { id: info }
            Section { id: localInfo }
            Section { id: subscription }
        }
        Column {
            width: root.width * 0.36

            Section { id: rewards }
        }
    }
}
