import QtQuick
import Wayfarer

// The generator settings of one map: the sets of each tile type, secret tiles and gold tiles.
Rectangle {
    objectName: "mapSettings"
    anchors.fill: parent
    color: Theme.sky

    MapSettingsView {
        label: title
        loadedMapsSettings: settings.dropdown
        typeConfigsHolder: types
        goldPlates: gold
        secretTiles: secret
        newNameInputField: newName.field
        saveButton: save
        createButton: create
        backButton: back
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton { id: back; objectName: "back"; x: Theme.margin; y: Theme.margin; icon: "Back" }
        TitleLabel { id: title; objectName: "mapName"; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700 }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 18

            Row {
                z: settings.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: settings; objectName: "settings"; width: 700; height: 110 }
                TextButton { id: save; objectName: "save"; width: 280; height: 110; tone: Theme.green; text: Texts.editorSave }
            }
            Row {
                spacing: 20
                TextField { id: newName; objectName: "newName"; width: 700; height: 110; placeholder: Texts.editorNewSettingsName }
                TextButton { id: create; objectName: "create"; width: 280; height: 110; tone: Theme.blue; text: Texts.editorSaveAs }
            }

            ScrollList {
                objectName: "rules"
                width: parent.width
                height: form.height - y
                spacing: 14

                Column {
                    id: types
                    width: parent.width
                    spacing: 14
                    TypeRow { type: "Simple" }
                    TypeRow { type: "Normal" }
                    TypeRow { type: "Hard" }
                    TypeRow { type: "SwapTile" }
                    TypeRow { type: "BlueBombTile" }
                    TypeRow { type: "YellowBombTile" }
                    TypeRow { type: "RedBombTile" }
                }

                Card {
                    objectName: "secretTiles"
                    width: parent.width
                    height: 200
                    MapSettingsSecretTilesConfig { id: secret; count: secretCount.field; fromLayer: secretFrom.field; toLayer: secretTo.field }
                    Column {
                        x: 24; y: 16
                        spacing: 6
                        Label { width: 600; height: 50; text: Texts.editorSecretTiles; bold: true; horizontalAlignment: Text.AlignLeft }
                        Row {
                            spacing: 16
                            EditorField { id: secretCount; objectName: "secretCount"; width: 200; title: Texts.editorCount }
                            EditorField { id: secretFrom; objectName: "secretFrom"; width: 200; title: Texts.editorFromLayer }
                            EditorField { id: secretTo; objectName: "secretTo"; width: 200; title: Texts.editorToLayer }
                        }
                    }
                }

                Card {
                    objectName: "goldTiles"
                    width: parent.width
                    height: goldColumn.height + 32
                    MapSettingsGoldPlatesConfig { id: gold; layer: goldLayer.field; count: goldCount.field; addButton: addGold; rowTemplate: "MapSettings/GoldRow"; holder: goldRows }
                    Column {
                        id: goldColumn
                        x: 24; y: 16
                        width: parent.width - 48
                        spacing: 10
                        Label { width: 600; height: 50; text: Texts.editorGoldTiles; bold: true; horizontalAlignment: Text.AlignLeft }
                        Row {
                            spacing: 16
                            EditorField { id: goldLayer; objectName: "goldLayer"; width: 200; title: Texts.editorLayer }
                            EditorField { id: goldCount; objectName: "goldCount"; width: 200; title: Texts.editorCount }
                            TextButton { id: addGold; objectName: "addGold"; y: 36; width: 200; height: 96; tone: Theme.gold; text: Texts.editorAdd }
                        }
                        Column { id: goldRows; width: parent.width; spacing: 10 }
                    }
                }
            }
        }
    }
}
