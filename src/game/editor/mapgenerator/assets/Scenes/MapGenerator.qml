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
        previewZone: preview.zone
        generateButton: generate
        editMapButton: editMap
        editMapSettingsButton: editSettings
        editMapBotSettingsButton: editBot
        botSeedInputField: botSeed.field
        goldPriorityToggle: goldPriority.toggle
        debugPassMap: passMap
        debugPassHand: passHand
        testButton: test
        playButton: play
        playDwcButton: playDwc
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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorMapGenerator }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 14

            Row {
                z: maps.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: maps; objectName: "maps"; width: 700; height: 100; MapsFirebaseDropdown { id: mapsDropdown; dropdown: maps.dropdown } }
                TextButton { id: editMap; objectName: "editMap"; width: 280; height: 100; text: Texts.editorEditMap }
            }
            Row {
                z: settings.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: settings; objectName: "mapSettings"; width: 700; height: 100; MapSettingsFirebaseDropdown { id: settingsDropdown; dropdown: settings.dropdown } }
                TextButton { id: editSettings; objectName: "editSettings"; width: 280; height: 100; tone: Theme.gold; text: Texts.editorRules }
            }
            Row {
                z: bot.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: bot; objectName: "botSettings"; width: 700; height: 100; MapBotSettingsFirebaseDropdown { id: botDropdown; dropdown: bot.dropdown } }
                TextButton { id: editBot; objectName: "editBot"; width: 280; height: 100; text: Texts.editorBot }
            }
            Row {
                spacing: 20
                EditorField { id: seed; objectName: "seed"; width: 300; title: Texts.editorMapSeed }
                TextButton { id: generate; objectName: "generate"; y: 36; width: 680; height: 100; tone: Theme.green; text: Texts.editorGenerate }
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

                PreviewBoard { id: preview; name: "preview" }

                Card {
                    objectName: "testBench"
                    width: parent.width
                    height: bench.height + 40
                    Column {
                        id: bench
                        x: 24; y: 20
                        width: parent.width - 48
                        spacing: 14
                        Row {
                            spacing: 16
                            EditorField { id: botSeed; objectName: "botSeed"; width: 260; title: Texts.editorBotSeed }
                            Column {
                                Label { width: 220; text: Texts.editorGoldFirst; size: Theme.tinyText; color: Theme.softInk }
                                Toggle { id: goldPriority; objectName: "goldPriority"; width: 150; height: 80 }
                            }
                            TextButton { id: test; objectName: "test"; y: 36; width: 456; height: 100; tone: Theme.blue; text: Texts.editorTest }
                        }
                        Row {
                            spacing: 16
                            TextButton { id: play; objectName: "play"; width: 460; height: 110; tone: Theme.green; text: Texts.editorPlay }
                            TextButton { id: playDwc; objectName: "playDwc"; width: 476; height: 110; tone: Theme.gold; text: Texts.editorPlayAsAChallenge }
                        }
                    }
                }

                Label { width: parent.width; text: Texts.editorTheBotSPlayPickByPick; bold: true; horizontalAlignment: Text.AlignLeft }
                Row {
                    spacing: 20
                    Label { width: 180; text: Texts.editorPick; size: Theme.smallText }
                    Slider { id: step; objectName: "passStep"; width: 800; height: 100 }
                }
                MapGeneratorDebugPassMap { id: passMap; stepSlider: step.slider; previewZone: passBoard.zone }
                MapGeneratorDebugPassHand { id: passHand; stepSlider: step.slider; domino: "MapEditor/DominoButton"; dominoHolder: hand }
                Inset {
                    objectName: "passHand"
                    width: parent.width
                    height: 150
                    Row { id: hand; x: 20; y: 20; spacing: 8 }
                }
                PreviewBoard { id: passBoard; name: "pass" }
            }
        }
    }
}
