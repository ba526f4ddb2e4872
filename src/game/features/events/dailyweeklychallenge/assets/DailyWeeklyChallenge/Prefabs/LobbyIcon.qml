import QtQuick
import Wayfarer

// The challenge's icon in the lobby: locked below its level, with a hint; otherwise it opens the week.
Item {
    id: root

    objectName: "dwcLobbyIcon"
    width: 176
    height: 200

    DailyWeeklyChallengeLobbyButtonView {
        id: view
        root: root
        unlockedView: unlocked
        lockedView: locked
        lockedHint: hint
        lockedHintText: hintText
        lockedHintClosingObject: closer
        notificator: unlocked.badge
        notificatorText: unlocked.badge.label
    }

    LobbyIcon {
        id: unlocked
        objectName: "dwcOpen"
        anchors.fill: parent
        icon: "Calendar"
        tone: Theme.purple
        text: Texts.dwcLobbyIcon
        onClicked: {
            opened.TriggerEvent()
            view.OpenChallenge()
        }
        GameTutorialEventTrigger { id: opened; tutorialEvent: "LobbyDailyWeeklyClicked" }
    }
    LobbyIcon {
        id: locked
        objectName: "dwcLocked"
        anchors.fill: parent
        icon: "Calendar"
        tone: Theme.grey
        text: Texts.dwcLobbyIcon
        picture.grey: true
        visible: false
        onClicked: view.ShowLockedHint()
        Icon { x: parent.width - 74; y: 90; name: "Lock"; size: 70 }
    }
    Pressable {
        id: closer
        objectName: "dwcHintCloser"
        anchors.fill: parent
        visible: false
        sound: ""
        onClicked: view.HideLockedHint()
    }
    SpeechBubble {
        id: hint
        objectName: "dwcLockedHint"
        x: parent.width - width + 10
        y: -height - 6
        width: 420
        height: 130
        z: 10
        visible: false
        tailX: width - 90
        Label {
            anchors.fill: parent
            anchors.margins: 20
            anchors.bottomMargin: 34
            wrap: true
            LocalizationTextView { id: hintText; localizationId: "dwcLockedHint" }
        }
    }
}
