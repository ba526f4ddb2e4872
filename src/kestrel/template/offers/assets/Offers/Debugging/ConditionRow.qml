import QtQuick
import Wayfarer

// A variable of the test scene, which the offers' conditions can name.
Card {
    width: 1000
    height: 110

    SingleOffersDebuggingTestConditionView { id: row; nameLabel: name; valueLabel: value; plusButton: plus; minusButton: minus }

    Label { id: name; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 330 }
    RoundButton { id: minus; x: 370; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Minus" }
    Label { id: value; objectName: "variableValue"; x: 470; anchors.verticalCenter: parent.verticalCenter; width: 100; horizontalAlignment: Text.AlignHCenter }
    RoundButton { id: plus; x: 580; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Plus" }
    TextField {
        id: field
        x: 690; anchors.verticalCenter: parent.verticalCenter
        width: 280; height: 84
        placeholder: "0"

        Connections { target: field.input; function onEditingFinished() { field.text = row.SubmitText(field.text) } }
    }
}
