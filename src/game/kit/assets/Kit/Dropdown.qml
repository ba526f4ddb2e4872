import QtQuick
import Wayfarer

// One choice among texts, which unfold below it. A view takes it as its Ref<Dropdown>.
Item {
    id: root

    property alias options: behaviour.options
    property alias value: behaviour.value
    property bool isOpen: false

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

    Column {
        id: list
        y: root.height + 24
        visible: root.isOpen
        spacing: 8

        Repeater {
            model: root.options

            TextButton {
                required property int index
                required property string modelData

                objectName: "option" + modelData
                width: root.width
                height: root.height
                tone: index === root.value ? Theme.green : Theme.wood
                text: modelData
                onClicked: {
                    root.isOpen = false
                    root.value = index
                }
            }
        }
    }
}
