import QtQuick
import Wayfarer

// The cells of a board, square, the border ones red; a view takes `grid` as its Ref<MapEditorGrid>.
Item {
    id: root
    readonly property alias grid: behaviour

    MapEditorGrid { id: behaviour }

    Repeater {
        model: behaviour.columns * behaviour.rows

        Rectangle {
            required property int index
            readonly property int column: index % behaviour.columns
            readonly property int row: Math.floor(index / behaviour.columns)
            readonly property real cell: Math.min(root.width / behaviour.columns, root.height / behaviour.rows)

            x: column * cell + 1
            y: row * cell + 1
            width: cell - 2
            height: cell - 2
            radius: 4
            color: column < 2 || row < 2 || column > behaviour.columns - 3 || row > behaviour.rows - 3 ? "#f0a39a" : "#c9c9c9"
        }
    }
}
