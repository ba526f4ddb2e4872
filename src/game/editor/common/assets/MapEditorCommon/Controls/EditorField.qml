import QtQuick
import Wayfarer

// A tool's text field under its name. A view takes `field` as its Ref<InputField>.
Column {
    property alias title: name.text
    property alias text: input.text
    property alias placeholder: input.placeholder
    property alias echoMode: input.echoMode
    readonly property alias field: input.field
    readonly property alias input: input

    width: 300
    spacing: 6

    Label { id: name; width: parent.width; size: Theme.tinyText; color: Theme.softInk }
    TextField { id: input; objectName: "input"; width: parent.width; height: 96 }
}
