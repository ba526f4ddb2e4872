import QtQuick
import Wayfarer

// Fills a layout with the generator, for its settings and distinct faces and a seed, and shows it a layer at a time.
Rectangle {
    objectName: "mapGenerator"
    anchors.fill: parent
    color: Theme.sky

    MapGeneratorView {
        loadedMaps: mapsDropdown
        loadedMapsSettings: settingsDropdown
        loadedMapBotSettings: botDropdown
        seedInputField: seed.field
        uniqValuesHolder: uniqs
        previewZone: preview
        generateButton: generate
        editMapButton: editMap
        editMapSettingsButton: editSettings
        editMapBotSettingsButton: editBot
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton {
            objectName: "back"
            x: Theme.margin; y: Theme.margin
            icon: "Back"
            NavigatorButton { navigationPath: "MapLobby" }
        }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: "Map Generator" }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 14

            Row {
                z: maps.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: maps; objectName: "maps"; width: 700; height: 100; MapsFirebaseDropdown { id: mapsDropdown; dropdown: maps.dropdown } }
                TextButton { id: editMap; objectName: "editMap"; width: 280; height: 100; text: "Edit map" }
            }
            Row {
                z: settings.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: settings; objectName: "mapSettings"; width: 700; height: 100; MapSettingsFirebaseDropdown { id: settingsDropdown; dropdown: settings.dropdown } }
                TextButton { id: editSettings; objectName: "editSettings"; width: 280; height: 100; tone: Theme.gold; text: "Rules" }
            }
            Row {
                z: bot.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: bot; objectName: "botSettings"; width: 700; height: 100; MapBotSettingsFirebaseDropdown { id: botDropdown; dropdown: bot.dropdown } }
                TextButton { id: editBot; objectName: "editBot"; width: 280; height: 100; text: "Bot" }
            }
            Row {
                spacing: 20
                EditorField { id: seed; objectName: "seed"; width: 300; title: "Map seed" }
                TextButton { id: generate; objectName: "generate"; y: 36; width: 680; height: 100; tone: Theme.green; text: "Generate" }
            }

            ScrollList {
                objectName: "generated"
                width: parent.width
                height: form.height - y
                spacing: 14

                Column {
                    id: uniqs
                    width: parent.width
                    spacing: 8
                    UniqRow { type: "Simple" }
                    UniqRow { type: "Normal" }
                    UniqRow { type: "Hard" }
                    UniqRow { type: "SwapTile" }
                    UniqRow { type: "BlueBombTile" }
                    UniqRow { type: "YellowBombTile" }
                    UniqRow { type: "RedBombTile" }
                }

                Inset {
                    width: parent.width
                    height: width

                    MapGeneratorPreviewZone { id: preview; grid: grid; dominoHolder: tiles; domino: "MapEditor/DominoButton"; infoField: info; layerSlider: slider.slider }

                    Item {
                        id: board
                        anchors.fill: parent
                        anchors.margins: 10

                        Item {
                            objectName: "previewGrid"
                            anchors.fill: parent
                            MapEditorGrid { id: grid }

                            Repeater {
                                model: grid.columns * grid.rows

                                Rectangle {
                                    required property int index
                                    readonly property int column: index % grid.columns
                                    readonly property int row: Math.floor(index / grid.columns)
                                    readonly property real cell: Math.min(board.width / grid.columns, board.height / grid.rows)

                                    x: column * cell + 1
                                    y: row * cell + 1
                                    width: cell - 2
                                    height: cell - 2
                                    radius: 4
                                    color: column < 2 || row < 2 || column > grid.columns - 3 || row > grid.rows - 3 ? "#f0a39a" : "#c9c9c9"
                                }
                            }
                        }
                        Item { id: tiles; objectName: "previewTiles"; anchors.fill: parent }
                    }
                }
                Row {
                    spacing: 20
                    Label { width: 180; text: "Layer"; size: Theme.smallText }
                    Slider { id: slider; objectName: "layerSlider"; width: 800; height: 100 }
                }
                Label { id: info; objectName: "previewInfo"; width: parent.width; wrap: true; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft }
            }
        }
    }
}
