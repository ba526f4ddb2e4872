import QtQuick

Rectangle {
    id: root

    property string name
    property string kind
    property string value
    readonly property bool hasSteps: kind === "Number" || kind === "Choice"
    readonly property bool isTyped: kind === "Number" || kind === "Text"

    signal applied(string text)
    signal stepped(int direction)

    height: kind === "Action" ? action.height : lines.height + 28
    radius: 16
    color: "#263143"

    ConsoleButton {
        id: action
        objectName: "option:" + root.name
        visible: root.kind === "Action" || root.kind === "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.kind === "Action" ? parent.width : 150
        isLit: root.value === "True"
        text: root.kind === "Action" ? root.name : isLit ? "On" : "Off"
        onClicked: root.kind === "Action" ? root.applied("") : root.stepped(1)
    }

    Column {
        id: lines
        visible: root.kind !== "Action"
        x: 20
        y: 14
        width: parent.width - 2 * x - (action.visible ? action.width : 0)
        spacing: 8

        ConsoleText {
            width: parent.width
            height: Math.max(implicitHeight, root.kind === "Switch" ? 56 : 0)
            text: root.name
        }

        ConsoleText {
            visible: root.kind === "Value"
            width: parent.width
            text: root.value
            color: "#8fd3ff"
        }

        Row {
            visible: root.hasSteps || root.isTyped
            spacing: 10

            ConsoleButton {
                id: less
                objectName: "less:" + root.name
                visible: root.hasSteps
                text: root.kind === "Choice" ? "‹" : "−"
                onClicked: root.stepped(-1)
            }

            Rectangle {
                width: lines.width - (root.hasSteps ? 2 * (less.width + parent.spacing) : 0)
                height: 84
                radius: 16
                color: "#121821"
                border.color: "#5cc4ff"
                border.width: input.activeFocus ? 3 : 0

                TextInput {
                    id: input

                    property bool isEdited: false

                    objectName: "value:" + root.name
                    anchors.fill: parent
                    anchors.margins: 14
                    enabled: root.isTyped
                    clip: true
                    selectByMouse: true
                    color: "#8fd3ff"
                    font { family: "Quicksand"; bold: true; pixelSize: 32 }
                    horizontalAlignment: root.hasSteps ? TextInput.AlignHCenter : TextInput.AlignLeft
                    verticalAlignment: TextInput.AlignVCenter
                    onTextEdited: isEdited = true
                    onEditingFinished: {
                        if (isEdited)
                            root.applied(text)
                        isEdited = false
                    }

                    Binding on text {
                        when: !input.isEdited
                        value: root.value
                        restoreMode: Binding.RestoreNone
                    }
                }
            }

            ConsoleButton {
                objectName: "more:" + root.name
                visible: root.hasSteps
                text: root.kind === "Choice" ? "›" : "+"
                onClicked: root.stepped(1)
            }
        }
    }
}
