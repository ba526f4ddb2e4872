import QtQuick
import Wayfarer

// One statistic of the card: a picture, what it counts, and the count.
Card {
    id: root

    property alias icon: picture.name
    property alias text: caption.text
    readonly property alias count: number

    width: parent ? parent.width : 800
    height: 120

    Icon { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; anchors.verticalCenterOffset: -4; size: 76 }
    Label {
        id: caption
        x: 124
        anchors.verticalCenter: picture.verticalCenter
        width: parent.width - x - 190
        horizontalAlignment: Text.AlignLeft
    }
    TitleLabel {
        id: number
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: picture.verticalCenter
        width: 150
        horizontalAlignment: Text.AlignRight
        tone: Theme.blue
    }
}
