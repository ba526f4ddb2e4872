import QtQuick
import Wayfarer

TutorialLayer {
    readonly property alias lobbyComponent: lobby

    viewId: "Lobby"

    GameTutorialLobbyComponent { id: lobby }
}
