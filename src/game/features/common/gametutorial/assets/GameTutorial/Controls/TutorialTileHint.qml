import QtQuick
import Wayfarer

// A bubble over the board that shows a kind of tile on its top edge and tells what it does; the stage ends at any
// tap. Children go onto the tile, such as a bomb's seconds.
TutorialElement {
    id: root

    property alias text: bubble.text
    property alias face: tile.face
    property alias body: tile.body
    default property alias onTile: tile.data
    // Where the bubble's middle stands, as a share of its location's height.
    property real at: 0.5

    anchors.fill: parent
    body: card

    Item {
        id: card
        objectName: "tutorialTileHint"
        x: (root.width - width) / 2
        y: Math.max(0, root.height * root.at - height / 2)
        width: 860
        height: bubble.y + bubble.height

        SpeechBubble {
            id: bubble
            objectName: "tutorialHint"
            y: tile.height - 16
            width: parent.width
            tail: ""
            footer: tapToContinue.height + 8

            TutorialContinueLabel {
                id: tapToContinue
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 28
            }
        }
        Tile {
            id: tile
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            rotation: -4
        }
    }
}
