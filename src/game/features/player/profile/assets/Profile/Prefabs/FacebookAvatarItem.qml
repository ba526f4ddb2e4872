import QtQuick
import Wayfarer

// The face of the player's Facebook account; until it is connected, the network's mark asks for it.
Pressable {
    id: root

    width: 150
    height: 150

    ProfileFacebookAvatarItem {
        selectButton: root
        frame: frame
        selectedFrame: selectedFrame
        colorBackground: face.background
        selectedColorBackground: selectedFace.background
        avatar: face.avatar
        selectedAvatar: selectedFace.avatar
        noPicture: noPicture
        tutorialTrigger: trigger
    }
    GameTutorialEventTrigger { id: trigger; tutorialEvent: "ProfileEditingButtonClicked" }

    Item { id: frame; anchors.fill: parent; ProfileAvatar { id: face; anchors.fill: parent } }
    Item {
        id: selectedFrame
        anchors.fill: parent
        visible: false

        Picture { anchors.fill: parent; anchors.margins: -8; source: "Profile/Circle"; color: Theme.gold.bottom }
        ProfileAvatar { id: selectedFace; anchors.fill: parent }
        Icon { x: parent.width - width * 0.8; y: parent.height - height * 0.9; name: "Check"; size: 56 }
    }
    Item {
        id: noPicture
        objectName: "noPicture"
        anchors.fill: parent

        Picture { anchors.fill: parent; source: "Profile/Circle"; color: Theme.white }
        Picture { anchors.centerIn: parent; width: parent.width * 0.62; height: width; source: "Features/SocialPopups/Marks/Facebook" }
        Icon { x: parent.width - width * 0.85; y: parent.height - height * 0.95; name: "Plus"; size: 48; color: Theme.blue.bottom }
    }
}
