import QtQuick
import Wayfarer

// The level runner: sub-levels composed from a map, its generator settings, the bot's settings and ranges of tile
// counts; runs of them queued; the queue started here or on a CI pipeline, and the runs' progress.
Rectangle {
    objectName: "launchSettings"
    anchors.fill: parent
    color: Theme.sky

    LevelRunnerView {
        progressView: progressView
        mapsDropdown: mapsDropdown
        mapSettingsDropdown: settingsDropdown
        botSettingsDropdown: botDropdown
        botResultsFoldersDropdown: foldersDropdown
        branchDropdown: branchDropdown
        levelInput: level.field
        levelTypeInput: levelType.field
        runNameInput: runName.field
        uniqRangesHolder: ranges
        filtersHolder: choices
        subLevelsHolder: subLevels.list
        subLevelPrefab: "LevelRunner/SubLevelRow"
        runsHolder: runs.list
        runPrefab: "LevelRunner/QueueRow"
        ciStatus: ciStatus
        editMapButton: editMap
        editMapSettingsButton: editSettings
        editBotSettingsButton: editBot
        addSublevelButton: addSubLevel
        addRunButton: addRun
        startLocalButton: startHere
        startRemoteButton: startCi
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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorLevelRunner }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1020
            spacing: 10

            Column {
                id: choices
                z: 4
                width: parent.width
                spacing: 12

                Row {
                    z: maps.isOpen ? 3 : 0
                    spacing: 14
                    Dropdown { id: maps; objectName: "maps"; width: 560; height: 96; MapsFirebaseDropdown { id: mapsDropdown; dropdown: maps.dropdown } }
                    TextField { objectName: "mapsFilter"; width: 260; height: 96; placeholder: Texts.editorFilter; DropDownFilter { dropdown: maps.dropdown } }
                    TextButton { id: editMap; objectName: "editMap"; width: 172; height: 96; text: Texts.editorEdit }
                }
                Row {
                    z: settings.isOpen ? 3 : 0
                    spacing: 14
                    Dropdown { id: settings; objectName: "mapSettings"; width: 560; height: 96; MapSettingsFirebaseDropdown { id: settingsDropdown; dropdown: settings.dropdown } }
                    TextField { objectName: "mapSettingsFilter"; width: 260; height: 96; placeholder: Texts.editorFilter; DropDownFilter { dropdown: settings.dropdown } }
                    TextButton { id: editSettings; objectName: "editMapSettings"; width: 172; height: 96; text: Texts.editorEdit }
                }
                Row {
                    z: bots.isOpen ? 3 : 0
                    spacing: 14
                    Dropdown { id: bots; objectName: "botSettings"; width: 560; height: 96; MapBotSettingsFirebaseDropdown { id: botDropdown; dropdown: bots.dropdown } }
                    TextField { objectName: "botSettingsFilter"; width: 260; height: 96; placeholder: Texts.editorFilter; DropDownFilter { dropdown: bots.dropdown } }
                    TextButton { id: editBot; objectName: "editBotSettings"; width: 172; height: 96; text: Texts.editorEdit }
                }
            }

            Flow {
                id: ranges
                objectName: "ranges"
                width: parent.width
                spacing: 16
                RangeRow { type: "Simple" }
                RangeRow { type: "Normal" }
                RangeRow { type: "Hard" }
                RangeRow { type: "SwapTile" }
                RangeRow { type: "BlueBombTile" }
                RangeRow { type: "YellowBombTile" }
                RangeRow { type: "RedBombTile" }
            }
            TextButton { id: addSubLevel; objectName: "addSubLevel"; width: parent.width; height: 96; tone: Theme.green; text: Texts.editorAddSubLevel }
            Label { width: parent.width; height: 34; text: subLevels.list.children.length > 0 ? Texts.editorSubLevelsOfTheRun : Texts.editorSubLevelsOfTheRunNoneYet; size: Theme.tinyText; color: Theme.softInk; horizontalAlignment: Text.AlignLeft }
            // As tall as its rows, up to two of them; more scroll.
            ScrollList { id: subLevels; objectName: "subLevels"; width: parent.width; height: Math.min(list.height, 188); spacing: 8 }

            Row {
                z: folders.isOpen ? 3 : 0
                spacing: 14
                EditorField { id: level; objectName: "level"; width: 150; title: Texts.editorLevel }
                EditorField { id: levelType; objectName: "levelType"; width: 150; title: Texts.editorLevelType }
                EditorField { id: runName; objectName: "runName"; width: 300; title: Texts.editorRunName }
                Column {
                    spacing: 6
                    Label { width: 378; text: Texts.editorResultsFolder; size: Theme.tinyText; color: Theme.softInk }
                    Dropdown { id: folders; objectName: "folders"; width: 378; height: 96; BotResultsFoldersDropdown { id: foldersDropdown; dropdown: folders.dropdown } }
                }
            }
            TextButton { id: addRun; objectName: "addRun"; width: parent.width; height: 96; tone: Theme.green; text: Texts.editorAddRunToQueue }
            Label { width: parent.width; height: 34; text: runs.list.children.length > 0 ? Texts.editorQueuedRuns : Texts.editorQueuedRunsNoneYet; size: Theme.tinyText; color: Theme.softInk; horizontalAlignment: Text.AlignLeft }
            ScrollList { id: runs; objectName: "queue"; width: parent.width; height: Math.min(list.height, 188); spacing: 8 }

            Row {
                z: branches.isOpen ? 3 : 0
                spacing: 14
                Dropdown { id: branches; objectName: "branches"; width: 320; height: 110; upward: true; BranchDropdown { id: branchDropdown; dropdown: branches.dropdown } }
                TextButton { id: startHere; objectName: "startHere"; width: 336; height: 110; tone: Theme.gold; text: Texts.editorStartHere }
                TextButton { id: startCi; objectName: "startOnCi"; width: 336; height: 110; tone: Theme.purple; text: Texts.editorStartOnCI }
            }
            Label { id: ciStatus; objectName: "ciStatus"; width: parent.width; height: 40; size: Theme.tinyText; color: Theme.softInk; text: Texts.editorRunsStartedHereShowTheirProgressBelow }

            ScrollList {
                id: progress
                objectName: "progress"
                width: parent.width
                height: form.height - y
                spacing: 10
                LevelRunnerProgressView { id: progressView; progressItemsHolder: progress.list; progressItemViewPrefab: "LevelRunner/ProgressRow" }
            }
        }
    }
}
