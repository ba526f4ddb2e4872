import QtQuick
import Wayfarer

// One choice among texts, which unfold below it. A view takes it as its Ref<Dropdown>.
Item {
    id: root

    property alias options: behaviour.options
    property alias value: behaviour.value
    readonly property alias dropdown: behaviour
    property bool isOpen: false
    // Longer lists scroll.
    property int visibleRows: 8
    // Unfolds above it, for a dropdown near the bottom.
    property bool upward: false

    implicitWidth: 560
    implicitHeight: 120
    z: isOpen ? 1 : 0

    DropdownBehaviour { id: behaviour }

    TextButton {
        objectName: "unfold"
        anchors.fill: parent
        tone: Theme.blue
        icon: root.isOpen ? "Up" : "Down"
        text: root.options[root.value] ?? ""
        onClicked: root.isOpen = !root.isOpen
    }

    Inset {
        anchors.fill: list
        anchors.margins: -16
        visible: root.isOpen
    }

    Flickable {
        id: list
        y: root.upward ? -height - 24 : root.height + 24
        width: root.width
        height: Math.min(options.height, root.visibleRows * (root.height + 8) - 8)
        contentHeight: options.height
        flickableDirection: Flickable.VerticalFlick
        clip: true
        visible: root.isOpen

        Column {
            id: options
            spacing: 8

            // Made only while the list is open, so that long lists cost nothing until then.
            Repeater {
                model: root.isOpen ? root.options : []

                TextButton {
                    required property int index
                    required property string modelData

                    objectName: "option" + modelData
                    width: root.width
                    height: root.height
                    tone: index === root.value ? Theme.green : Theme.wood
                    text: modelData
                    // Closing destroys this button: the choice comes first.
                    onClicked: {
                        root.value = index
                        root.isOpen = false
                    }
                }
            }
        }
    }
}
