import QtQuick
import Wayfarer

// A board shown a layer at a time, with its layer slider and the count of its tiles.
Column {
    id: root
    readonly property alias zone: zone
    property string name: "preview"

    width: parent.width
    spacing: 10

    MapGeneratorPreviewZone { id: zone; grid: grid; dominoHolder: tiles; domino: "MapEditor/DominoButton"; infoField: info; layerSlider: slider.slider }

    Inset {
        width: parent.width
        height: width

        Item {
            id: board
            anchors.fill: parent
            anchors.margins: 10

            Item {
                objectName: root.name + "Grid"
                anchors.fill: parent
                MapEditorGrid { id: grid }

                Repeater {
                    model: grid.columns * grid.rows

                    Rectangle {
                        required property int index
                        readonly property int column: index % grid.columns
                        readonly property int row: Math.floor(index / grid.columns)
                        readonly property real cell: Math.min(board.width / grid.columns, board.height / grid.rows)

                        x: column * cell + 1
                        y: row * cell + 1
                        width: cell - 2
                        height: cell - 2
                        radius: 4
                        color: column < 2 || row < 2 || column > grid.columns - 3 || row > grid.rows - 3 ? "#f0a39a" : "#c9c9c9"
                    }
                }
            }
            Item { id: tiles; objectName: root.name + "Tiles"; anchors.fill: parent }
        }
    }
    Row {
        spacing: 20
        Label { width: 180; text: "Layer"; size: Theme.smallText }
        Slider { id: slider; objectName: root.name + "LayerSlider"; width: root.width - 200; height: 100 }
    }
    Label { id: info; objectName: root.name + "Info"; width: parent.width; wrap: true; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft }
}
