import QtQuick
import Wayfarer

// One tile of the map editor's board, drawn over its cells: plain on the layer being edited, in its layer's colour
// elsewhere, framed in green while selected.
Item {
    MapEditorDominoButton {
        button: press.button
        dominoInfo: info
        body: body
        selection: selected
        colors: ["#f3e0b8", "#9ad0ff", "#b4e58c", "#ffd27a", "#e7a8ff", "#ff9f94", "#8fe3d4", "#d0c1a0"]
    }

    Pressable {
        id: press
        anchors.fill: parent
        sound: ""

        Rectangle {
            id: body
            anchors.fill: parent
            anchors.margins: 2
            radius: 8
            border.color: Theme.ink
            border.width: 2
        }
        Rectangle {
            id: selected
            objectName: "selected"
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.color: "#00c000"
            border.width: 7
            visible: false
        }
        Label {
            id: info
            objectName: "info"
            // Room for its three lines at the least text size: on a smaller tile it is laid out there and scaled
            // down to the tile, so that it never runs past the edges.
            readonly property real room: 120
            x: 4
            y: 4
            width: Math.max(press.width - 8, room)
            height: Math.max(press.height - 8, room)
            transformOrigin: Item.TopLeft
            scale: Math.min(1, (press.width - 8) / width, (press.height - 8) / height)
            size: Theme.tinyText
            wrap: true
        }
    }
}
