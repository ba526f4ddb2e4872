import QtQuick
import Wayfarer

Item {
    width: parent ? parent.width : 900
    height: 72

    PaymentDebuggingOneCurrencyView { nameText: name; valueText: value; resetButton: reset; deleteButton: remove }

    Label { id: name; anchors.verticalCenter: parent.verticalCenter; size: Theme.smallText; text: "{0}" }
    Label {
        id: value
        objectName: "value"
        anchors { right: reset.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
        size: Theme.smallText
        text: "{0}"
    }
    TextButton { id: reset; objectName: "reset"; x: remove.x - width - 12; width: 160; height: 72; text: "Reset"; tone: Theme.blue }
    TextButton { id: remove; objectName: "delete"; x: parent.width - width; width: 160; height: 72; text: "Delete"; tone: Theme.red }
}
