import QtQuick
import Wayfarer

// A colour to choose in the edit panel.
Pressable {
    id: root

    width: 140
    height: 140

    ProfileBaseItem {
        selectButton: root
        frame: frame
        selectedFrame: selectedFrame
        colorBackground: colour
        selectedColorBackground: selectedColour
        tutorialTrigger: trigger
    }
    GameTutorialEventTrigger { id: trigger; tutorialEvent: "ProfileEditingButtonClicked" }

    Item {
        id: frame
        anchors.fill: parent

        Picture { anchors.fill: parent; source: "Profile/Round"; border: 44; color: Theme.white }
        Picture { id: colour; anchors.fill: parent; anchors.margins: 8; source: "Profile/Round"; border: 40 }
    }
    Item {
        id: selectedFrame
        anchors.fill: parent
        visible: false

        Picture { anchors.fill: parent; anchors.margins: -8; source: "Profile/Round"; border: 48; color: Theme.gold.bottom }
        Picture { id: selectedColour; anchors.fill: parent; anchors.margins: 4; source: "Profile/Round"; border: 42 }
        Icon { anchors.centerIn: parent; name: "Check"; size: 64 }
    }
}
