import QtQuick
import Wayfarer

Rectangle {
    id: root

    property alias text: label.text
    property alias textSize: label.font.pixelSize
    property bool isLit: false

    signal clicked

    implicitWidth: 88
    implicitHeight: Math.max(84, label.implicitHeight + 24)
    radius: 16
    color: behaviour.pressed ? "#5cc4ff" : isLit ? "#2b8fe6" : "#38465c"

    ButtonBehaviour {
        id: behaviour
        onClicked: root.clicked()
    }

    ConsoleText {
        id: label
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
    }
}
