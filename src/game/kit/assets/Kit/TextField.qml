import QtQuick
import Wayfarer

Inset {
    property alias text: editor.text
    readonly property alias input: editor
    // A view takes it as its Ref<InputField>.
    readonly property alias field: behaviour
    property alias placeholder: hint.text
    // TextInput.Password for a secret.
    property alias echoMode: editor.echoMode

    implicitWidth: 640
    implicitHeight: 110
    corner: 32

    InputFieldBehaviour { id: behaviour; input: editor }

    Label {
        id: hint
        anchors.fill: editor
        visible: editor.text === "" && !editor.activeFocus
        color: Theme.softInk
    }

    TextInput {
        id: editor
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        clip: true
        color: Theme.ink
        selectionColor: Theme.blue.bottom
        font { family: Theme.family; pixelSize: Theme.bodyText; bold: true }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
    }
}
