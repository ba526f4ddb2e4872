import QtQuick
import Wayfarer

Pill {
    id: root

    property alias text: time.text
    readonly property alias label: time
    property bool hasClock: true

    implicitWidth: hasClock ? 290 : 180
    implicitHeight: 62
    fill: Theme.ink

    Icon {
        x: -size * 0.2
        y: -size * 0.13
        visible: root.hasClock
        name: "Clock"
        size: root.height * 1.25
    }

    Label {
        id: time
        anchors.fill: parent
        anchors.leftMargin: root.hasClock ? root.height * 1.1 : 8
        anchors.rightMargin: root.hasClock ? 18 : 8
        size: Math.max(root.height * 0.6, Theme.tinyText)
        color: Theme.white
    }
}
