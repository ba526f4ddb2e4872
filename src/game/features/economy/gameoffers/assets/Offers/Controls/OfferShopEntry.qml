import QtQuick
import Wayfarer

// A deal at the top of the shop: its title, its countdown and its product.
Card {
    id: root

    property alias title: titleLabel.text
    property alias icon: emblem.name

    width: parent ? parent.width : 960
    height: 560

    OfferView {}
    LiveOpsPaymentItems { paymentItems: [product.widget] }
    LiveOpsViewTimer { text: timer.label }
    OffersAnalyticsOpenEventView {}

    Icon { id: emblem; x: 30; y: 20; size: 110 }
    TitleLabel { id: titleLabel; x: 160; y: 40; width: parent.width - 540; tone: Theme.purple; horizontalAlignment: Text.AlignLeft }
    TimerPlate { id: timer; anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 40 } }
    OfferProduct { id: product; x: 30; y: 140; width: parent.width - 60; compact: true; height: 390 }
}
