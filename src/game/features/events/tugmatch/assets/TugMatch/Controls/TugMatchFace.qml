import QtQuick
import Wayfarer

// A participant's face on its colour, in a ring of its theme.
Item {
    id: root

    readonly property alias icon: face
    readonly property alias avatarBackground: back
    readonly property alias ring: ring

    implicitWidth: 150
    implicitHeight: 150

    Picture { id: ring; anchors.fill: parent; source: "Profile/Circle"; color: Theme.white }
    Picture { id: back; anchors.fill: parent; anchors.margins: root.width * 0.07; source: "Profile/Circle"; color: Theme.grey.top }
    Picture { id: face; objectName: "face"; anchors.fill: back; anchors.margins: back.width * 0.05; fit: Picture.Contain }
}
