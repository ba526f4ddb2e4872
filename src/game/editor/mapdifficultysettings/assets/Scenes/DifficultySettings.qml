import QtQuick
import Wayfarer

// The difficulty tables: a band a row, each with the windows of the bot's win rate and completion that a variant of
// a map must meet.
Rectangle {
    objectName: "difficultySettings"
    anchors.fill: parent
    color: Theme.sky

    MapDifficultySettingsView {
        difficultyName: newName.field
        difficultySettingsDropdown: tablesDropdown
        settingsItemsHolder: rows.list
        settingsItemPrefab: "MapDifficultySettings/SettingsItem"
        maxAttempts: maxAttempts.field
        mapSeedsPerUniqIds: seeds.field
        number: number.field
        winRateFrom: winRateFrom.field
        winRateTo: winRateTo.field
        completionFrom: completionFrom.field
        completionTo: completionTo.field
        botAttempts: botAttempts.field
        idIndentation: idIndentation.field
        createButton: create
        addButton: add
        saveButton: save
        deleteButton: remove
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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorDifficultySettings }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 22

            Row {
                z: tables.isOpen ? 2 : 0
                spacing: 20
                Dropdown {
                    id: tables
                    objectName: "tables"
                    width: 700
                    height: 110
                    MapDifficultySettingsDropdown { id: tablesDropdown; dropdown: tables.dropdown }
                }
                TextButton { id: remove; objectName: "delete"; width: 280; height: 110; tone: Theme.red; text: Texts.editorDelete }
            }
            Row {
                spacing: 20
                TextField { id: newName; objectName: "difficultyName"; width: 700; height: 110; placeholder: Texts.editorNewTableSName }
                TextButton { id: create; objectName: "create"; width: 280; height: 110; tone: Theme.blue; text: Texts.editorCreate }
            }
            Row {
                spacing: 20
                EditorField { id: maxAttempts; objectName: "maxAttempts"; width: 490; title: Texts.editorMaxAttempts }
                EditorField { id: seeds; objectName: "mapSeedsPerUniqIds"; width: 490; title: Texts.editorMapSeedsPerUniqIds }
            }
            Card {
                width: parent.width
                height: band.height + 48

                Column {
                    id: band
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 16

                    Row {
                        spacing: 16
                        EditorField { id: number; objectName: "number"; width: 220; title: Texts.editorNumber }
                        EditorField { id: winRateFrom; objectName: "winRateFrom"; width: 220; title: Texts.editorWinRateFrom }
                        EditorField { id: winRateTo; objectName: "winRateTo"; width: 220; title: Texts.editorWinRateTo }
                        EditorField { id: botAttempts; objectName: "botAttempts"; width: 224; title: Texts.editorBotAttempts }
                    }
                    Row {
                        spacing: 16
                        EditorField { id: completionFrom; objectName: "completionFrom"; width: 244; title: Texts.editorCompletionFrom }
                        EditorField { id: completionTo; objectName: "completionTo"; width: 244; title: Texts.editorCompletionTo }
                        EditorField { id: idIndentation; objectName: "idIndentation"; width: 244; title: Texts.editorIdIndentation }
                        TextButton { id: add; objectName: "add"; y: 40; width: 152; height: 96; tone: Theme.green; text: Texts.editorAdd }
                    }
                }
            }
            Row {
                width: parent.width - 106
                Label { width: parent.width * 0.12; text: "#"; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.26; text: Texts.editorWinRate; wrap: true; height: 68; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.26; text: Texts.editorCompletion; wrap: true; height: 68; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.18; text: Texts.editorBotAttempts; wrap: true; height: 68; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.18; text: Texts.editorIndentation; wrap: true; height: 68; size: Theme.tinyText; color: Theme.softInk }
            }
            ScrollList {
                id: rows
                objectName: "bands"
                width: parent.width
                height: form.height - y - saveRow.height - form.spacing
                spacing: 12
            }
            Item {
                id: saveRow
                width: parent.width
                height: 130
                TextButton { id: save; objectName: "save"; anchors.fill: parent; tone: Theme.green; text: Texts.editorSave }
            }
        }
    }
}
