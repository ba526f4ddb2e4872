import QtQuick
import Wayfarer

// A face on its colour, in a white ring.
Item {
    id: root

    readonly property alias background: back
    readonly property alias avatar: face
    property real ring: width * 0.045

    implicitWidth: 200
    implicitHeight: 200

    Picture { anchors.fill: parent; source: "Profile/Circle"; color: Theme.white }
    Picture { id: back; anchors.fill: parent; anchors.margins: root.ring; source: "Profile/Circle"; color: Theme.grey.top }
    Picture {
        id: face

        // An account's picture is a photograph, which fills the circle; the built-in faces are drawn round.
        readonly property bool photo: String(source).startsWith("/")

        objectName: "avatar"
        anchors.fill: back
        anchors.margins: photo ? 0 : back.width * 0.04
        fit: photo ? Picture.Cover : Picture.Contain
        radius: photo ? width / 2 : 0
    }
}
