import QtQuick
import Wayfarer

// A price in real money, which gives way to `loader` during the purchase.
PriceButton {
    readonly property alias loader: spinner

    objectName: "buy"
    width: 280
    height: 112
    currency: ""
    spamFree: true

    Spinner { id: spinner; anchors.centerIn: parent; size: 70; visible: false }
}
