import QtQuick
import Wayfarer

// "Play on (coin) 100". Without `text` only the price shows; for real money leave `currency` empty.
PlateButton {
    id: root

    property alias text: caption.text
    readonly property alias label: caption
    property alias price: amount.text
    readonly property alias priceLabel: amount
    property alias currency: coin.name
    readonly property real room: width - height * 0.4 - (currency ? height * 0.6 : 0)

    implicitWidth: 620
    implicitHeight: 156

    Row {
        anchors.centerIn: parent
        spacing: root.height * 0.08

        TitleLabel {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            width: Math.min(implicitWidth, root.room - amount.width - parent.spacing)
            tone: root.shownTone
            size: amount.size
        }

        Icon {
            id: coin
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: "Coin"
            size: root.height * 0.52
            grey: !root.interactable
        }

        TitleLabel {
            id: amount
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.room)
            tone: root.shownTone
            size: Math.max(root.height * 0.41, Theme.tinyText)
        }
    }
}
