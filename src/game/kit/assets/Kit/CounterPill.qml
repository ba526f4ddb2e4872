import QtQuick
import Wayfarer

// A balance in the top bar. The whole pill is the button; `picture` is where rewards fly to.
Pressable {
    id: root

    property alias icon: emblem.name
    readonly property alias picture: emblem
    property alias text: amount.text
    readonly property alias label: amount
    property bool hasPlus: true
    readonly property alias plus: plusSign

    implicitWidth: 330
    implicitHeight: 96

    Plate {
        id: plate
        anchors.fill: parent
        anchors.leftMargin: root.height * 0.35
        anchors.topMargin: 4
        tone: Theme.cream
        corner: height / 2
        lip: 5
        glossy: false
    }

    Icon {
        id: emblem
        name: "Coin"
        size: root.height
    }

    Label {
        id: amount
        x: emblem.width + 4
        y: plate.y
        width: (root.hasPlus ? plusSign.x - 6 : parent.width - 26) - x
        height: plate.faceHeight
        size: root.height * 0.48
    }

    Plate {
        id: plusSign
        x: parent.width - width - 11
        y: plate.y + 9
        width: plate.faceHeight - 20
        height: width + lip * 1.5
        visible: root.hasPlus
        tone: Theme.green
        corner: width / 2
        lip: 4

        Icon {
            x: (parent.width - width) / 2
            y: x
            name: "Plus"
            size: parent.width * 0.62
        }
    }
}
