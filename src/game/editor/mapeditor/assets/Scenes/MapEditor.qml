import QtQuick
import Wayfarer

// The map layout editor: tiles on numbered layers of a grid, and the maps of the database.
Rectangle {
    id: root
    objectName: "mapEditor"
    anchors.fill: parent
    color: Theme.sky

    MapEditorMainView {
        grid: cells.grid
        dominoHolder: tiles
        domino: "MapEditor/DominoButton"
        hotKeys: keys
        layers: layers.dropdown
        addLayerButton: addLayer
        insertLayerButton: insertLayer
        removeLayerButton: removeLayer
        layerUpButton: layerUp
        layerDownButton: layerDown
        clearButton: clear
        toggle3D: raised.toggle
        dominoSize: size.dropdown
        sizeYInputField: rows.field
        selectedDominoIdField: tileId.field
        selectedDominoType: tileType.dropdown
        isSecretDomino: secret.toggle
        applyButton: apply
        removeButton: remove
        selectAllButton: selectAll
        undoButton: undo
        redoButton: redo
        infoField: info
        loadedMaps: mapsDropdown
        mapsFilter: filter
        saveBtn: save
        deleteBtn: deleteMap
        saveAsBtn: saveAs
        newNameInputField: newName.field
        askRewriteMapPopup: askRewrite
        rewriteConfirmButton: rewriteYes
        rewriteCancelButton: rewriteNo
        askDeleteMapPopup: askDelete
        deleteConfirmButton: deleteYes
        deleteCancelButton: deleteNo
        backButton: back
        mapSettingsButton: toSettings
        openBoxButton: openBox
        applyBoxButton: applyBox
        cancelBoxButton: cancelBox
        dominoesCount: boxCount.field
        disableViews: [topRow, nameRow, removeLayer, clear, undo, redo]
        enableViews: [boxRow]
    }
    MapEditorHotKeysManager { id: keys }

    Item {
        anchors.fill: parent
        SafeZone {}

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            width: 1040
            spacing: 14

            Row {
                id: topRow
                z: maps.isOpen ? 3 : 0
                spacing: 14
                IconButton { id: back; objectName: "back"; size: 100; icon: "Back" }
                Dropdown {
                    id: maps
                    objectName: "maps"
                    width: 450; height: 100
                    visibleRows: 10
                    MapsFirebaseDropdown { id: mapsDropdown; dropdown: maps.dropdown }
                }
                TextField {
                    objectName: "mapsFilter"
                    width: 252; height: 100
                    placeholder: Texts.editorFilter
                    DropDownFilter { id: filter; dropdown: maps.dropdown }
                }
                TextButton { id: save; objectName: "save"; width: 196; height: 100; tone: Theme.green; text: Texts.editorSave }
            }
            Row {
                id: nameRow
                spacing: 14
                TextField { id: newName; objectName: "newName"; width: 380; height: 100; placeholder: Texts.editorNewMapSName }
                TextButton { id: toSettings; objectName: "toSettings"; width: 170; height: 100; tone: Theme.gold; text: Texts.editorRules }
                TextButton { id: saveAs; objectName: "saveAs"; width: 240; height: 100; tone: Theme.blue; text: Texts.editorSaveAs }
                TextButton { id: deleteMap; objectName: "deleteMap"; width: 208; height: 100; tone: Theme.red; text: Texts.editorDelete }
            }

            Inset {
                width: parent.width
                height: parent.width

                Item {
                    id: board
                    anchors.fill: parent
                    anchors.margins: 10

                    EditorGrid { id: cells; objectName: "grid"; anchors.fill: parent }
                    Item { id: tiles; objectName: "tiles"; anchors.fill: parent }
                }
            }

            Row {
                z: layers.isOpen ? 3 : 0
                spacing: 12
                Dropdown { id: layers; objectName: "layers"; width: 170; height: 100; upward: true }
                TextButton { id: addLayer; objectName: "addLayer"; width: 150; height: 100; text: Texts.editorAdd }
                TextButton { id: insertLayer; objectName: "insertLayer"; width: 160; height: 100; text: Texts.editorInsert }
                TextButton { id: removeLayer; objectName: "removeLayer"; width: 170; height: 100; tone: Theme.red; text: Texts.editorRemove }
                IconButton { id: layerUp; objectName: "layerUp"; size: 100; icon: "Up" }
                IconButton { id: layerDown; objectName: "layerDown"; size: 100; icon: "Down" }
                Column {
                    Label { width: 120; text: Texts.editorRaised; size: Theme.tinyText }
                    Toggle { id: raised; objectName: "raised"; width: 120; height: 64 }
                }
            }
            Row {
                z: size.isOpen ? 3 : 0
                spacing: 12
                Dropdown { id: size; objectName: "tileSize"; width: 170; height: 100; upward: true }
                EditorField { id: rows; objectName: "rows"; width: 130; title: Texts.editorRows }
                TextButton { id: undo; objectName: "undo"; width: 140; height: 100; text: Texts.editorUndo }
                TextButton { id: redo; objectName: "redo"; width: 140; height: 100; text: Texts.editorRedo }
                TextButton { id: selectAll; objectName: "selectAll"; width: 140; height: 100; text: Texts.editorAll }
                TextButton { id: remove; objectName: "removeTiles"; width: 150; height: 100; tone: Theme.red; text: Texts.editorDelete }
                TextButton { id: clear; objectName: "clear"; width: 110; height: 100; tone: Theme.red; text: Texts.editorClear }
            }
            Row {
                z: tileType.isOpen ? 3 : 0
                spacing: 12
                EditorField { id: tileId; objectName: "tileId"; width: 170; title: Texts.editorId }
                Dropdown { id: tileType; objectName: "tileType"; width: 330; height: 100; visibleRows: 8; upward: true }
                Column {
                    Label { width: 140; text: Texts.editorSecret; size: Theme.tinyText }
                    Toggle { id: secret; objectName: "secret"; width: 140; height: 64 }
                }
                TextButton { id: apply; objectName: "apply"; width: 180; height: 100; tone: Theme.green; text: Texts.editorApply }
                TextButton { id: openBox; objectName: "openBox"; width: 160; height: 100; tone: Theme.gold; text: Texts.editorBox }
            }
            Row {
                id: boxRow
                objectName: "boxRow"
                visible: false
                spacing: 12
                EditorField { id: boxCount; objectName: "boxCount"; width: 300; title: Texts.editorHiddenTilesInTheBox }
                TextButton { id: applyBox; objectName: "applyBox"; y: 36; width: 340; height: 100; tone: Theme.green; text: Texts.editorApplyBox }
                TextButton { id: cancelBox; objectName: "cancelBox"; y: 36; width: 340; height: 100; tone: Theme.red; text: Texts.editorCancelBox }
            }
            ScrollList {
                width: parent.width
                height: root.height - y - form.anchors.topMargin - 40
                Label { id: info; objectName: "info"; width: parent.width; rich: true; wrap: true; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft }
            }
        }
    }

    // Asks before a save under a new name writes over a stored map.
    Item {
        id: askRewrite
        objectName: "askRewrite"
        anchors.fill: parent
        ClickBlocker {}
        Shade { anchors.fill: parent; color: Theme.dim }
        Card {
            anchors.centerIn: parent
            width: 860; height: 420
            Label { x: 40; y: 40; width: parent.width - 80; wrap: true; text: Texts.editorAMapOfThatNameExistsWriteOverIt }
            TextButton { id: rewriteYes; objectName: "rewriteYes"; x: 40; y: 260; width: 370; height: 110; tone: Theme.red; text: Texts.editorWriteOver }
            TextButton { id: rewriteNo; objectName: "rewriteNo"; x: 450; y: 260; width: 370; height: 110; text: Texts.editorCancel }
        }
    }
    // Asks before a map goes to the trash bin.
    Item {
        id: askDelete
        objectName: "askDelete"
        anchors.fill: parent
        ClickBlocker {}
        Shade { anchors.fill: parent; color: Theme.dim }
        Card {
            anchors.centerIn: parent
            width: 860; height: 420
            Label { x: 40; y: 40; width: parent.width - 80; wrap: true; text: Texts.editorMoveThisMapAndItsSettingsToTheTrashBin }
            TextButton { id: deleteYes; objectName: "deleteYes"; x: 40; y: 260; width: 370; height: 110; tone: Theme.red; text: Texts.editorDelete }
            TextButton { id: deleteNo; objectName: "deleteNo"; x: 450; y: 260; width: 370; height: 110; text: Texts.editorCancel }
        }
    }
}
