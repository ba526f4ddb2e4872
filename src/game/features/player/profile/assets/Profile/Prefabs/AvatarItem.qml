import QtQuick
import Wayfarer

// A face to choose in the edit panel; a gold ring marks the chosen one.
Pressable {
    id: root

    width: 150
    height: 150

    ProfileAvatarItem {
        selectButton: root
        frame: frame
        selectedFrame: selectedFrame
        colorBackground: face.background
        selectedColorBackground: selectedFace.background
        avatar: face.avatar
        selectedAvatar: selectedFace.avatar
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
}
