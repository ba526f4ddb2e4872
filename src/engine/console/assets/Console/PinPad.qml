import QtQuick
import Wayfarer

Rectangle {
    id: root

    required property DebugConsoleView view

    objectName: "pinPad"
    color: "#f21b2330"

    ClickBlocker {}

    component Key: ConsoleButton {
        width: 220
        height: 170
    }

    component Digit: Key {
        property int digit

        objectName: "pin" + digit
        text: digit
        textSize: 64
    }

    Column {
        anchors.centerIn: parent
        spacing: 56

        ConsoleText {
            width: keys.width
            text: root.view.pin.message ?? ""
            font.pixelSize: 56
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            Repeater {
                model: root.view.pin.length ?? 0

                Rectangle {
                    required property int index

                    width: 44
                    height: 44
                    radius: 22
                    color: index < root.view.pin.typed ? "#5cc4ff" : "#38465c"
                }
            }
        }

        Grid {
            id: keys
            columns: 3
            spacing: 20

            Repeater {
                model: 9

                Digit {
                    required property int index

                    digit: index + 1
                    onClicked: root.view.typeDigit(digit)
                }
            }

            Key {
                objectName: "pinCancel"
                opacity: root.view.pin.canCancel ? 1 : 0
                text: "Cancel"
                onClicked: root.view.cancelPin()
            }

            Digit { onClicked: root.view.typeDigit(0) }

            Key {
                objectName: "pinErase"
                text: "Erase"
                onClicked: root.view.eraseDigit()
            }
        }
    }
}
