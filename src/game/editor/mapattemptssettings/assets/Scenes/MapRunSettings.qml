import QtQuick
import Wayfarer

// The attempts of one sub-level of the run being composed: a difficulty table per attempt, the further tables whose
// variants the run prepares, and how far an attempt past the last steps back.
Rectangle {
    objectName: "mapRunSettings"
    anchors.fill: parent
    color: Theme.sky

    MapAttemptsSettingsView {
        itemPrefab: "MapRunSettings/Item"
        attemptsHolder: attempts.list
        difficultiesHolder: difficulties.list
        repeatLastInput: repeatLast.field
        mapLabel: map
        difficultySettingsDropdown: tablesDropdown
        addDifficultyButton: addDifficulty
        addAttemptButton: addAttempt
        backButton: back
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton { id: back; objectName: "back"; x: Theme.margin; y: Theme.margin; icon: "Back" }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorRunSettings }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 20

            Label { id: map; objectName: "map"; width: parent.width; height: 70; bold: true }
            Dropdown {
                id: tables
                objectName: "tables"
                z: isOpen ? 3 : 0
                width: parent.width; height: 110
                MapDifficultySettingsDropdown { id: tablesDropdown; dropdown: tables.dropdown }
            }
            Row {
                spacing: 20
                TextButton { id: addAttempt; objectName: "addAttempt"; width: 490; height: 110; tone: Theme.green; text: Texts.editorAddAttempt }
                TextButton { id: addDifficulty; objectName: "addDifficulty"; width: 490; height: 110; tone: Theme.blue; text: Texts.editorAddDifficulty }
            }
            EditorField { id: repeatLast; objectName: "repeatLast"; width: parent.width; title: Texts.editorRepeatLast }
            Row {
                width: parent.width
                height: form.height - y
                spacing: 20

                Column {
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    spacing: 10
                    TitleLabel { width: parent.width; height: 70; text: Texts.editorAttempts; size: Theme.largeText; tone: Theme.green }
                    ScrollList { id: attempts; objectName: "attempts"; width: parent.width; height: parent.height - 80; spacing: 8 }
                }
                Column {
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    spacing: 10
                    TitleLabel { width: parent.width; height: 70; text: Texts.editorDifficulties; size: Theme.largeText }
                    ScrollList { id: difficulties; objectName: "difficulties"; width: parent.width; height: parent.height - 80; spacing: 8 }
                }
            }
        }
    }
}
