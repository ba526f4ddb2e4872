import QtQuick
import Wayfarer

// The running race in the lobby, with its time left.
LobbyIcon {
    id: root

    objectName: "TimeTaskIcon"
    icon: "Hourglass"
    tone: Theme.blue

    TimeTaskLobbyIconView { countdownText: root.label }
    LiveOpsMainPopupOpenButton { button: root }
}
