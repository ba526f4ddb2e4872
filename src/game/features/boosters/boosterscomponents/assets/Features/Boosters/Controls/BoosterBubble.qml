import QtQuick
import Wayfarer

// A few words above its parent, which point at its middle. Near an edge of the screen, `lean` moves them inwards.
SpeechBubble {
    id: root

    property real lean: 0
    readonly property alias animator: animator
    property alias clips: animator.clips

    objectName: "boosterHint"
    x: (parent ? parent.width - width : 0) / 2 + lean
    y: -height - 40
    width: 560
    tailX: width / 2 - lean
    transformOrigin: Item.Bottom
    visible: false

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; scale: [0.6, 1]; opacity: [0, 1]; duration: 220; easing.type: Easing.OutBack }
    }
}
