import QtQuick
import Wayfarer

// The hint under a name field; ProfileNameHints shows one of its two lines for a while.
Item {
    id: root

    readonly property alias hints: view

    width: parent ? parent.width : 700
    height: 1
    z: 10 // over the rows that follow it

    ProfileNameHints { id: view; animator: animator; bubble: bubble; invalidNameHint: invalid; notSupportedHint: unsupported }

    SpeechBubble {
        id: bubble
        objectName: "nameHint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: Math.min(root.width, 700)
        tail: "top"
        z: 10

        Animator {
            id: animator
            Clip { name: "Show"; scale: [0.6, 1]; opacity: [0, 1]; duration: 200; easing.type: Easing.OutBack }
            Clip { name: "Close"; scale: [1, 0.8]; opacity: [1, 0]; duration: 300 }
        }

        Label { id: invalid; anchors.centerIn: parent; width: parent.width - 80; text: Texts.profileInvalidName; color: Theme.bad }
        Label { id: unsupported; anchors.centerIn: parent; width: parent.width - 80; text: Texts.profileNotSupported; color: Theme.bad }
    }
}
