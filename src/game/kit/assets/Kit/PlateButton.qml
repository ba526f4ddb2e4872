import QtQuick
import Wayfarer

// A plate that presses in and turns grey when it is not interactable. Its children lie on its face.
Pressable {
    id: root

    default property alias faceContent: face.data
    property var tone: Theme.green
    readonly property var shownTone: interactable ? tone : Theme.grey
    property alias corner: plate.corner

    content: [
        Plate {
            id: plate
            anchors.fill: parent
            tone: root.shownTone
            sink: root.pressed ? lip * 0.6 : 0
        },
        Item {
            id: face
            y: plate.sink
            width: parent.width
            height: plate.faceHeight
        }
    ]
}
