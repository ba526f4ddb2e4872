import QtQuick
import Wayfarer

// The way out's last stage: it ends the lesson and takes the player back to the lobby by itself.
Item {
    PaperCutApplicationCollectionTutorialLobbyAutoNavigation {}
}
