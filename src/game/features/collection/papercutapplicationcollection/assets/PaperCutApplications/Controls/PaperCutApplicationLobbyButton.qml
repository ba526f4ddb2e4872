import QtQuick
import Wayfarer

// The lobby's way to the picture collection, and where won stars land. Locked, it says when it opens.
Item {
    id: root

    signal opened

    implicitWidth: 200
    implicitHeight: 200

    PaperCutApplicationButton { id: view; activeState: active; lockedState: locked; lockedStateLabel: lockedLabel.label }

    LobbyIcon {
        id: active
        objectName: "pictureCollectionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "Star"
        tone: Theme.purple
        text: Texts.applicationLobbyButton

        GameTutorialLocation { location: "LobbyPaperCutApplicationButton" }
        GameTutorialParticipant { participant: "LobbyPaperCutApplicationButton" }
        GameTutorialEventTrigger { id: clicked; tutorialEvent: "LobbyPaperCutApplicationClicked" }
        onClicked: {
            clicked.TriggerEvent();
            root.opened();
        }
        Item { anchors.fill: parent.picture; Spot { spotName: "ApplicationPoints" } }
    }

    LobbyIcon {
        id: locked
        objectName: "pictureCollectionLocked"
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "Lock"
        tone: Theme.grey
        interactable: false
        visible: false

        TimerPlate { id: lockedLabel; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 56; width: 220; height: 64; hasClock: false }
    }
}
