import QtQuick
import Wayfarer

// The root of a popup of any shape: what the popup manager needs, and the way in and out. `backdrop` fades and `body`
// springs; left unset, the whole popup fades. PopupFrame is the usual one. A popup that covers the whole window with
// opaque pixels names the item that holds all it shows as `still`: it comes in under one picture of what lay under it
// then (PopupFade).
Item {
    id: root

    property Item still: null
    property Item backdrop: still ? fade.level : root
    property Item body: nothing
    property string showSound: "PopupOpen"
    property string hideSound: "PopupClose"

    function close() {
        closer.ClosePopup()
    }

    anchors.fill: parent

    PopupView {}
    PopupComponent { id: closer }
    Item { id: nothing }
    PopupFade { id: fade; z: 1; anchors.fill: parent; face: root.still; visible: root.still !== null }

    Animator {
        initial: "ShowState"

        Clip {
            name: "ShowState"
            blend: true
            target: root.body
            scale: [0.7, 1]
            duration: 300
            easing.type: Easing.OutBack

            Keyframes { target: root.body; opacity: [0, 1]; duration: 110 }
            Keyframes { target: root.backdrop; opacity: [0, 1]; duration: 200 }
            PopupAnimatorStateListener {}
            onEntered: if (root.still) fade.HoldUnder()
            SoundSystemAnimatorComponent { eventName: root.showSound }
        }

        Clip {
            name: "HideState"
            trigger: "Hide"
            target: root.body
            scale: 0.8
            opacity: 0
            duration: 160
            easing.type: Easing.InQuad

            // A still popup's way out is its own opacity's, as the screen under it may have changed.
            Keyframes { target: root.still ? root : root.backdrop; opacity: 0 }
            PopupAnimatorStateListener {}
            SoundSystemAnimatorComponent { eventName: root.hideSound }
        }
    }
}
