import QtQuick
import Wayfarer

// An event's medallion at the side of the lobby, with a line of text beneath and a badge.
Pressable {
    id: root

    property var tone: Theme.gold
    property alias icon: emblem.name
    readonly property alias picture: emblem
    property alias text: caption.text
    readonly property alias label: caption.label
    readonly property alias timer: caption
    readonly property alias badge: mark

    implicitWidth: 176
    implicitHeight: 200

    Plate {
        x: 8
        width: parent.width - 16
        height: width + lip * 1.5
        tone: root.tone
        corner: width / 2
        lip: 10

        Pill {
            x: 15
            y: 15
            width: parent.width - 30
            height: width
            fill: "#a0fffaf0"
        }

        Icon {
            id: emblem
            x: (parent.width - width) / 2
            y: x - 2
            size: parent.width * 0.68
        }
    }

    TimerPlate {
        id: caption
        y: parent.width - 32
        width: parent.width
        height: 52
        visible: text !== ""
        hasClock: false
    }

    Badge {
        id: mark
        x: parent.width - width + 4
        y: -6
        visible: text !== "" || icon !== ""
        size: 58
    }
}
