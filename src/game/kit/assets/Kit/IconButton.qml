import QtQuick
import Wayfarer

PlateButton {
    id: root

    property alias icon: glyph.name
    readonly property alias picture: glyph
    property real size: 124
    property real iconSize: Math.min(width, height) * 0.56

    implicitWidth: size
    implicitHeight: size * 1.08
    tone: Theme.blue

    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: size * 0.055
        name: glyph.name
        size: glyph.size
        color: root.shownTone.lip
        opacity: 0.7
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        size: root.iconSize
        grey: !root.interactable
    }
}
