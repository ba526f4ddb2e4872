import QtQuick
import Wayfarer

// Publishes the designers' maps, with their settings, and folders of level files to the content storage.
Rectangle {
    objectName: "mapExporter"
    anchors.fill: parent
    color: Theme.sky

    ExportAllMaps {
        mapsNameInputField: version.field
        environmentDropdown: environment.dropdown
        onlyNewToggle: onlyNew.toggle
        levelsDropdown: levels.dropdown
        progress: progress.fill
        info: info
        exportButton: exportMaps
        uploadLevelsButton: uploadLevels
        refreshLevelsButton: refresh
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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorMapExporter }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
            width: 1000
            spacing: 24

            Row {
                z: environment.isOpen ? 3 : 0
                spacing: 20
                Dropdown { id: environment; objectName: "environment"; width: 560; height: 110 }
                Column {
                    Label { width: 420; text: Texts.editorOnlyNewFiles; size: Theme.tinyText; color: Theme.softInk }
                    Toggle { id: onlyNew; objectName: "onlyNew"; width: 160; height: 80 }
                }
            }
            Card {
                width: parent.width
                height: maps.height + 48
                Row {
                    id: maps
                    x: 24; y: 24
                    spacing: 20
                    EditorField { id: version; objectName: "mapsVersion"; width: 420; title: Texts.editorMapsVersionSuchAsV9 }
                    TextButton { id: exportMaps; objectName: "exportMaps"; y: 36; width: 512; height: 100; tone: Theme.green; text: Texts.editorExportAllMaps }
                }
            }
            Card {
                width: parent.width
                height: levelsRow.height + 48
                z: levels.isOpen ? 3 : 0
                Row {
                    id: levelsRow
                    x: 24; y: 24
                    spacing: 20
                    Dropdown { id: levels; objectName: "levels"; width: 420; height: 100 }
                    TextButton { id: refresh; objectName: "refreshLevels"; width: 160; height: 100; text: Texts.editorList }
                    TextButton { id: uploadLevels; objectName: "uploadLevels"; width: 332; height: 100; tone: Theme.green; text: Texts.editorUploadLevels }
                }
            }
            ProgressBar { id: progress; objectName: "progress"; width: parent.width; height: 60 }
            Label { id: info; objectName: "exportInfo"; width: parent.width; wrap: true; color: Theme.bad; size: Theme.smallText }
        }
    }
}
