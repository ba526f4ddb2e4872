import QtQuick
import Wayfarer

// Makes whatever it holds a button that presses in. A view takes it as its Ref<Button>.
Item {
    id: root

    default property alias content: body.data
    readonly property alias button: behaviour
    property alias interactable: behaviour.interactable
    readonly property alias pressed: behaviour.pressed
    // Ignores clicks for half a second after each.
    property bool spamFree: false
    // The sound event of a click; empty for none.
    property string sound: "Click"

    signal clicked

    ButtonSpamFree {
        id: behaviour
        preventClickTime: root.spamFree ? 0.5 : 0
        onClicked: root.clicked()
    }

    SoundSystemUIButton { eventName: root.sound }

    Item {
        id: body
        anchors.fill: parent
        scale: behaviour.pressed ? 0.94 : 1

        Behavior on scale {
            NumberAnimation { duration: 130; easing.type: Easing.OutBack }
        }
    }
}
