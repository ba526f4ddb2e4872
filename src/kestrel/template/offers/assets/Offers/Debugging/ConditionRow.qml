import QtQuick
import Wayfarer

// A variable of the test scene, which the offers' conditions can name: its field shows the value and takes a typed one.
Card {
    width: 1000
    height: 110

    SingleOffersDebuggingTestConditionView { nameLabel: name; plusButton: plus; minusButton: minus; inputField: field.field }

    Label { id: name; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 330 }
    RoundButton { id: minus; objectName: "variableMinus"; x: 370; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Minus" }
    TextField {
        id: field
        objectName: "variableValue"
        x: 470; anchors.verticalCenter: parent.verticalCenter
        width: 400; height: 84
    }
    RoundButton { id: plus; objectName: "variablePlus"; x: 890; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Plus" }
}
