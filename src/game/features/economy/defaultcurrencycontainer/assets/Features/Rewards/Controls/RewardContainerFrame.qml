import QtQuick
import Wayfarer

// The look that reward containers share: the icon with its amount at its foot. It follows its size.
Item {
    id: root

    readonly property alias iconRoot: place
    readonly property alias amountLabel: amount

    implicitWidth: 200
    implicitHeight: 220

    DefaultCurrencyLayoutUpdater { automatic: true }

    Item {
        id: place
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.height * 0.8)
        height: width
    }

    TitleLabel {
        id: amount
        objectName: "amount"
        anchors.bottom: parent.bottom
        width: parent.width
        size: Math.max(root.height * 0.28, Theme.tinyText)
        tone: Theme.wood
    }
}
