import QtQuick
import Wayfarer

// A board shown a layer at a time, with its layer slider and the count of its tiles.
Column {
    id: root
    readonly property alias zone: zone
    property string name: "preview"

    width: parent.width
    spacing: 10

    MapGeneratorPreviewZone { id: zone; grid: cells.grid; dominoHolder: tiles; domino: "MapEditor/DominoButton"; infoField: info; layerSlider: slider.slider }

    Inset {
        width: parent.width
        height: width

        Item {
            id: board
            anchors.fill: parent
            anchors.margins: 10

            EditorGrid { id: cells; objectName: root.name + "Grid"; anchors.fill: parent }
            Item { id: tiles; objectName: root.name + "Tiles"; anchors.fill: parent }
        }
    }
    Row {
        spacing: 20
        Label { width: 180; text: Texts.editorLayer; size: Theme.smallText }
        Slider { id: slider; objectName: root.name + "LayerSlider"; width: root.width - 200; height: 100 }
    }
    Label { id: info; objectName: root.name + "Info"; width: parent.width; wrap: true; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft }
}
