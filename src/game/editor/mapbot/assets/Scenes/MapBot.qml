import QtQuick
import Wayfarer

// A screen without a board, on which the bot can play undisturbed.
Item {
    objectName: "mapBot"
    anchors.fill: parent

    Picture { anchors.fill: parent; fit: Picture.Cover; source: "MahjongGameBackgrounds/Pictures/Moonlight" }

    Stack {
        anchors.centerIn: parent
        width: parent.width

        Icon { name: "emoji:🤖"; size: 200 }
        TitleLabel { text: Texts.editorTestingBot; size: Theme.titleText }
        TextButton {
            objectName: "back"
            text: Texts.editorLobby

            NavigatorButton { navigationPath: "GameLobby" }
        }
    }
}
