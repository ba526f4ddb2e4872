import QtQuick
import Wayfarer

// A whole number from 0 to `maximum`, dragged along its track. A view takes it as its Ref<Slider>.
Item {
    id: root

    readonly property alias slider: behaviour
    property alias value: behaviour.value
    property alias maximum: behaviour.maximum

    implicitWidth: 600
    implicitHeight: 100

    SliderBehaviour { id: behaviour }

    Pill {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 28
        fill: Theme.border
    }
    Pill {
        anchors.verticalCenter: parent.verticalCenter
        width: knob.x + knob.width / 2
        height: 28
        fill: Theme.blue.bottom
    }
    Plate {
        id: knob
        x: root.maximum > 0 ? (root.width - width) * root.value / root.maximum : 0
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height
        height: width
        corner: width / 2
        tone: Theme.cream

        Label { anchors.fill: parent; text: root.value; size: Theme.smallText }
    }
}
