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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: "Difficulty Settings" }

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
                TextButton { id: remove; objectName: "delete"; width: 280; height: 110; tone: Theme.red; text: "Delete" }
            }
            Row {
                spacing: 20
                TextField { id: newName; objectName: "difficultyName"; width: 700; height: 110; placeholder: "New table's name" }
                TextButton { id: create; objectName: "create"; width: 280; height: 110; tone: Theme.blue; text: "Create" }
            }
            Row {
                spacing: 20
                EditorField { id: maxAttempts; objectName: "maxAttempts"; width: 490; title: "Max attempts" }
                EditorField { id: seeds; objectName: "mapSeedsPerUniqIds"; width: 490; title: "Map seeds per uniq ids" }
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
                        EditorField { id: number; objectName: "number"; width: 220; title: "Number" }
                        EditorField { id: winRateFrom; objectName: "winRateFrom"; width: 220; title: "Win rate from" }
                        EditorField { id: winRateTo; objectName: "winRateTo"; width: 220; title: "Win rate to" }
                        EditorField { id: botAttempts; objectName: "botAttempts"; width: 224; title: "Bot attempts" }
                    }
                    Row {
                        spacing: 16
                        EditorField { id: completionFrom; objectName: "completionFrom"; width: 220; title: "Completion from" }
                        EditorField { id: completionTo; objectName: "completionTo"; width: 220; title: "Completion to" }
                        EditorField { id: idIndentation; objectName: "idIndentation"; width: 220; title: "Id indentation" }
                        TextButton { id: add; objectName: "add"; y: 40; width: 224; height: 96; tone: Theme.green; text: "Add" }
                    }
                }
            }
            Row {
                width: parent.width - 106
                Label { width: parent.width * 0.12; text: "#"; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.26; text: "Win rate"; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.26; text: "Completion"; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.18; text: "Bot attempts"; size: Theme.tinyText; color: Theme.softInk }
                Label { width: parent.width * 0.18; text: "Indentation"; size: Theme.tinyText; color: Theme.softInk }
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
                TextButton { id: save; objectName: "save"; anchors.fill: parent; tone: Theme.green; text: "Save" }
            }
        }
    }
}
