import QtQuick
import Wayfarer

// One of a row of tabs, of which one is on.
Item {
    id: root

    property alias text: caption.text
    property alias isOn: toggle.isOn

    width: 274
    height: 108

    onIsOnChanged: {
        for (let index = 0; isOn && parent && index < parent.children.length; ++index)
            parent.children[index].isOn = parent.children[index] === root
    }

    ToggleBehaviour { id: toggle; interactable: !root.isOn }

    Plate { id: plate; anchors.fill: parent; tone: root.isOn ? Theme.blue : Theme.cream; sink: toggle.pressed ? 5 : 0 }
    Label {
        id: caption
        x: 16; y: plate.sink; width: parent.width - 32; height: plate.faceHeight
        color: root.isOn ? Theme.white : Theme.ink
    }
}
