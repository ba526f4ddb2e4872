import QtQuick
import Wayfarer

// The results of the level runner: a folder's "Temp" beside what the designers accepted into "Final".
Rectangle {
    objectName: "botResultsSync"
    anchors.fill: parent
    color: Theme.sky

    BotResultsSyncView {
        newFolderInputField: newFolder.field
        foldersDropdown: foldersDropdown
        tempItemPrefab: "BotResultsSync/TempRow"
        finalItemPrefab: "BotResultsSync/FinalRow"
        tempHolder: tempRows.list
        finalHolder: finalRows.list
        syncAllButton: syncAll
        downloadAllTempButton: downloadTemp
        downloadAllFinalButton: downloadFinal
        createFolderButton: create
        backButton: back
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton { id: back; objectName: "back"; x: Theme.margin; y: Theme.margin; icon: "Back" }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorBotResults }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 20

            Dropdown {
                id: folders
                objectName: "folders"
                z: isOpen ? 3 : 0
                width: parent.width; height: 110
                BotResultsFoldersDropdown { id: foldersDropdown; dropdown: folders.dropdown }
            }
            Row {
                spacing: 20
                TextField { id: newFolder; objectName: "newFolder"; width: 700; height: 110; placeholder: Texts.editorNewFolderSName }
                TextButton { id: create; objectName: "createFolder"; width: 280; height: 110; tone: Theme.blue; text: Texts.editorCreateFolder }
            }
            Row {
                id: lists
                width: parent.width
                height: form.height - y
                spacing: 20

                Column {
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    spacing: 10
                    TitleLabel { width: parent.width; height: 70; text: "Temp"; size: Theme.largeText }
                    ScrollList { id: tempRows; objectName: "temp"; width: parent.width; height: parent.height - 330; spacing: 6 }
                    TextButton { id: downloadTemp; objectName: "downloadTemp"; width: parent.width; height: 110; tone: Theme.blue; text: Texts.editorDownloadAll }
                    TextButton { id: syncAll; objectName: "syncAll"; width: parent.width; height: 110; tone: Theme.green; text: Texts.editorAcceptAll }
                }
                Column {
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    spacing: 10
                    TitleLabel { width: parent.width; height: 70; text: "Final"; size: Theme.largeText; tone: Theme.gold }
                    ScrollList { id: finalRows; objectName: "final"; width: parent.width; height: parent.height - 330; spacing: 6 }
                    TextButton { id: downloadFinal; objectName: "downloadFinal"; width: parent.width; height: 110; tone: Theme.blue; text: Texts.editorDownloadAll }
                }
            }
        }
    }
}
