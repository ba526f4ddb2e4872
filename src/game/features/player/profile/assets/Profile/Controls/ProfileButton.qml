import QtQuick
import Wayfarer

// The lobby's profile button: the player's face.
Pressable {
    id: root

    objectName: "profileButton"
    implicitWidth: 112
    implicitHeight: 112

    ProfileButtonView { button: root; backgroundImage: avatar.background; avatarImage: avatar.avatar }
    ProfileAvatar { id: avatar; anchors.fill: parent }
}
