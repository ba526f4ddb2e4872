import QtQuick
import Wayfarer

// The designers' entry to every tool.
Rectangle {
    objectName: "mapLobby"
    anchors.fill: parent
    color: Theme.sky

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton {
            objectName: "back"
            x: Theme.margin; y: Theme.margin
            icon: "Back"
            NavigatorButton { navigationPath: "GameLobby" }
        }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: "Map Editor Lobby" }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
            width: 900
            spacing: 18

            EditorToolButton { objectName: "openMapEditor"; text: "Map Editor"; screen: "MapEditor" }
            EditorToolButton { objectName: "openMapGenerator"; text: "Map Generator"; screen: "MapGenerator" }
            EditorToolButton { objectName: "openMapExporter"; text: "Map Exporter"; screen: "MapExporter" }
            EditorToolButton { objectName: "openDifficultySettings"; text: "Difficulty Settings"; screen: "DifficultySettings" }
            EditorToolButton { objectName: "openMapBotSettings"; text: "Bot Settings"; screen: "MapBotSettings" }
            EditorToolButton { objectName: "openLaunchSettings"; text: "Level Runner"; screen: "LaunchSettings" }
            EditorToolButton { objectName: "openBotResultsSync"; text: "Bot Results"; screen: "BotResultsSync" }
            EditorToolButton { objectName: "openFreelanceSync"; text: "Freelance Sync"; screen: "FreelanceSync" }
            EditorToolButton { objectName: "openFreelanceUserCreation"; text: "Freelance User Creation"; screen: "FreelanceUserCreation" }

            Card {
                objectName: "freelanceArea"
                width: parent.width
                height: freelance.height + 60

                MapLobbyFreelanceView {}
                MapLobbyFreelanceToggle { toggle: freelanceToggle.toggle; freelancerAcc: account.field }

                Column {
                    id: freelance
                    x: 30; y: 30
                    width: parent.width - 60
                    spacing: 20

                    Item {
                        width: parent.width
                        height: freelanceToggle.height
                        Label { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 220; text: "Freelance mode"; horizontalAlignment: Text.AlignLeft }
                        Toggle { id: freelanceToggle; objectName: "freelanceToggle"; anchors.right: parent.right }
                    }
                    TextField { id: account; objectName: "freelancerAccount"; width: parent.width; placeholder: "Freelancer's e-mail" }
                }
            }
        }
    }
}
