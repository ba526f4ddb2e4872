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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorMapEditorLobby }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
            width: 900
            spacing: 18

            EditorToolButton { objectName: "openMapEditor"; text: Texts.editorMapEditor; screen: "MapEditor" }
            EditorToolButton { objectName: "openMapGenerator"; text: Texts.editorMapGenerator; screen: "MapGenerator" }
            EditorToolButton { objectName: "openMapExporter"; text: Texts.editorMapExporter; screen: "MapExporter" }
            EditorToolButton { objectName: "openDifficultySettings"; text: Texts.editorDifficultySettings; screen: "DifficultySettings" }
            EditorToolButton { objectName: "openMapBotSettings"; text: Texts.editorBotSettings; screen: "MapBotSettings" }
            EditorToolButton { objectName: "openLaunchSettings"; text: Texts.editorLevelRunner; screen: "LaunchSettings" }
            EditorToolButton { objectName: "openBotResultsSync"; text: Texts.editorBotResults; screen: "BotResultsSync" }
            EditorToolButton { objectName: "openFreelanceSync"; text: Texts.editorFreelanceSync; screen: "FreelanceSync" }
            EditorToolButton { objectName: "openFreelanceUserCreation"; text: Texts.editorFreelanceUserCreation; screen: "FreelanceUserCreation" }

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
                        Label { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 220; text: Texts.editorFreelanceMode; horizontalAlignment: Text.AlignLeft }
                        Toggle { id: freelanceToggle; objectName: "freelanceToggle"; anchors.right: parent.right }
                    }
                    TextField { id: account; objectName: "freelancerAccount"; width: parent.width; placeholder: Texts.editorFreelancerSEMail }
                }
            }
        }
    }
}
