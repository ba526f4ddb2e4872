import QtQuick
import Wayfarer

// An on/off switch. A view takes it as its Ref<Toggle>.
Item {
    id: root

    readonly property alias toggle: behaviour
    property alias isOn: behaviour.isOn
    property alias interactable: behaviour.interactable
    // The sound event of a click; empty for none.
    property string sound: "Toggle"

    signal clicked

    implicitWidth: 190
    implicitHeight: 100

    ToggleBehaviour {
        id: behaviour
        onClicked: root.clicked()
    }

    SoundSystemUIButton { eventName: root.sound }

    Drawing {
        anchors.fill: parent
        anchors.margins: 8
        function elements() {
            return box(0, 0, width, height, height, root.isOn ? Theme.green.lip : "#b0905c")
                + box(3, 8, width - 6, height - 11, height, root.isOn ? "#6bcb3b" : "#d9c192")
        }
    }

    Plate {
        x: root.isOn ? parent.width - width : 0
        width: parent.height
        height: width * 1.1
        corner: width / 2
        tone: root.interactable ? Theme.cream : Theme.grey

        Behavior on x {
            NumberAnimation { duration: 160; easing.type: Easing.OutBack }
        }

        Icon {
            x: (parent.width - width) / 2
            y: (parent.faceHeight - height) / 2
            size: parent.width * 0.5
            name: root.isOn ? "Tick" : "Close"
            color: root.isOn ? Theme.good : Theme.border
        }
    }
}
