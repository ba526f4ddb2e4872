import QtQuick
import Wayfarer

// The card of a large offer: its children fill the stage above the strip with the name and the price.
Item {
    id: root

    default property alias stage: stageItem.data
    property alias tone: card.tone
    readonly property alias nameLabel: title
    readonly property alias buyButton: buy
    readonly property alias oldPriceLabel: oldPrice
    readonly property alias discountBadge: discount

    anchors.fill: parent

    Plate { id: card; anchors.fill: parent; tone: Theme.blue; corner: 44; glossy: false }
    Inset { x: 14; y: 14; width: parent.width - 28; height: 216; corner: 34 }
    Item { id: stageItem; x: 14; y: 14; width: parent.width - 28; height: 216 }

    TitleLabel { id: title; x: 40; y: 244; width: 470; height: 104; horizontalAlignment: Text.AlignLeft; size: Theme.largeText; tone: root.tone }
    Label {
        id: oldPrice
        x: 520; y: 244; width: 150; height: 104
        visible: false
        size: Theme.bodyText
        color: Theme.white

        ShopPopupTextStrikethroughLine {}
    }
    ShopBuyButton { id: buy; x: parent.width - width - 22; y: 242 }
    Badge { id: discount; x: -10; y: -14; size: 72; rotation: -8; visible: false }
}
