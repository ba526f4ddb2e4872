import QtQuick
import Wayfarer

// The named settings of the testing bot: its switches, counts and weights.
Rectangle {
    objectName: "mapBotSettings"
    anchors.fill: parent
    color: Theme.sky

    MapBotSettingsView {
        loadedMapBotSettings: settingsDropdown
        newNameInputField: newName.field
        goldDominoesPriorityToggle: goldFirst.toggle
        takeLowestIconsFirstToggle: lowestFirst.toggle
        fillHandCountBeforeBusterInputField: fillHand.field
        botWindowHeightInputField: windowHeight.field
        weightsHolder: weights
        combinationSelectView: combinations
        saveButton: save
        createButton: create
        clearButton: clear
        backButton: back
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton { id: back; objectName: "back"; x: Theme.margin; y: Theme.margin; icon: "Back" }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorBotSettings }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 18

            Row {
                z: settings.isOpen ? 3 : 0
                spacing: 20
                Dropdown {
                    id: settings
                    objectName: "settings"
                    width: 480; height: 110
                    MapBotSettingsFirebaseDropdown { id: settingsDropdown; dropdown: settings.dropdown }
                }
                TextButton { id: save; objectName: "save"; width: 240; height: 110; tone: Theme.green; text: Texts.editorSave }
                TextButton { id: clear; objectName: "clear"; width: 240; height: 110; tone: Theme.red; text: Texts.editorClear }
            }
            Row {
                spacing: 20
                TextField { id: newName; objectName: "newName"; width: 740; height: 110; placeholder: Texts.editorNewSettingsName }
                TextButton { id: create; objectName: "create"; width: 240; height: 110; tone: Theme.blue; text: Texts.editorSaveAs }
            }

            ScrollList {
                objectName: "botSettings"
                width: parent.width
                height: form.height - y
                spacing: 14

                Card {
                    width: parent.width
                    height: 300
                    Grid {
                        x: 24; y: 20
                        columns: 2
                        columnSpacing: 30
                        rowSpacing: 10
                        Column {
                            Label { width: 440; text: Texts.editorGoldTilesFirst; size: Theme.tinyText; color: Theme.softInk }
                            Toggle { id: goldFirst; objectName: "goldFirst"; width: 160; height: 80 }
                        }
                        Column {
                            Label { width: 440; text: Texts.editorLowestIconsFirst; size: Theme.tinyText; color: Theme.softInk }
                            Toggle { id: lowestFirst; objectName: "lowestFirst"; width: 160; height: 80 }
                        }
                        EditorField { id: fillHand; objectName: "fillHand"; width: 440; title: Texts.editorHandBeforeABooster }
                        EditorField { id: windowHeight; objectName: "windowHeight"; width: 440; title: Texts.editorWindowHeight }
                    }
                }

                Column {
                    id: weights
                    width: parent.width
                    spacing: 10

                    Label { width: parent.width; text: Texts.editorSetsOfFreeTilesAndSetsToDigOut; bold: true; horizontalAlignment: Text.AlignLeft }
                    WeightRow { id: ruleMaxAvLayerSimple; objectName: "ruleMaxAvLayerSimple"; MapBotBalanceItemView { fieldType: "MaxAvLayerSimple"; label: ruleMaxAvLayerSimple.label; inputField: ruleMaxAvLayerSimple.field } }
                    WeightRow { id: ruleMaxAvLayerHard; objectName: "ruleMaxAvLayerHard"; MapBotBalanceItemView { fieldType: "MaxAvLayerHard"; label: ruleMaxAvLayerHard.label; inputField: ruleMaxAvLayerHard.field } }
                    WeightRow { id: ruleMinAvLayerSimple; objectName: "ruleMinAvLayerSimple"; MapBotBalanceItemView { fieldType: "MinAvLayerSimple"; label: ruleMinAvLayerSimple.label; inputField: ruleMinAvLayerSimple.field } }
                    WeightRow { id: ruleMinAvLayerHard; objectName: "ruleMinAvLayerHard"; MapBotBalanceItemView { fieldType: "MinAvLayerHard"; label: ruleMinAvLayerHard.label; inputField: ruleMinAvLayerHard.field } }
                    WeightRow { id: ruleMinPathSimple; objectName: "ruleMinPathSimple"; MapBotBalanceItemView { fieldType: "MinPathSimple"; label: ruleMinPathSimple.label; inputField: ruleMinPathSimple.field } }
                    WeightRow { id: ruleMinPathHard; objectName: "ruleMinPathHard"; MapBotBalanceItemView { fieldType: "MinPathHard"; label: ruleMinPathHard.label; inputField: ruleMinPathHard.field } }
                    WeightRow { id: ruleSimpleMinPath; objectName: "ruleSimpleMinPath"; MapBotBalanceItemView { fieldType: "SimpleMinPath"; label: ruleSimpleMinPath.label; inputField: ruleSimpleMinPath.field } }
                    WeightRow { id: ruleHardMinPath; objectName: "ruleHardMinPath"; MapBotBalanceItemView { fieldType: "HardMinPath"; label: ruleHardMinPath.label; inputField: ruleHardMinPath.field } }
                    Label { width: parent.width; text: Texts.editorWhereASetComesFrom; bold: true; horizontalAlignment: Text.AlignLeft }
                    WeightRow { id: destinationField; objectName: "destinationField"; MapBotDestinationItemView { fieldType: "Field"; label: destinationField.label; inputField: destinationField.field } }
                    WeightRow { id: destinationHand; objectName: "destinationHand"; MapBotDestinationItemView { fieldType: "Hand"; label: destinationHand.label; inputField: destinationHand.field } }
                    Label { width: parent.width; text: Texts.editorBoosters; bold: true; horizontalAlignment: Text.AlignLeft }
                    WeightRow { id: boosterShuffle; objectName: "boosterShuffle"; MapBotBoosterItemView { fieldType: "Shuffle"; label: boosterShuffle.label; inputField: boosterShuffle.field } }
                    WeightRow { id: boosterMagnet; objectName: "boosterMagnet"; MapBotBoosterItemView { fieldType: "Magnet"; label: boosterMagnet.label; inputField: boosterMagnet.field } }
                }

                Card {
                    width: parent.width
                    height: combinationColumn.height + 40
                    MapBotSettingsCombinationSelectView {
                        id: combinations
                        mapSettingsRuleItemViewPrefab: "MapBotSettings/CombinationRow"
                        rulesHolder: combinationRows
                        valueField: combinationWeight.field
                        addButton: addCombination
                    }
                    Column {
                        id: combinationColumn
                        x: 24; y: 20
                        width: parent.width - 48
                        spacing: 12
                        Label { width: parent.width; text: Texts.editorWeightsOfARuleSFirstSecondChoice; bold: true; horizontalAlignment: Text.AlignLeft }
                        Flow { id: combinationRows; width: parent.width; spacing: 12 }
                        Row {
                            spacing: 16
                            TextField { id: combinationWeight; objectName: "combinationWeight"; width: 300; height: 96 }
                            TextButton { id: addCombination; objectName: "addCombination"; width: 200; height: 96; text: Texts.editorAdd }
                        }
                    }
                }
            }
        }
    }
}
