import QtQuick
import Wayfarer

// How the match was lost, over both sides of the rope, which the page hands over as the panel shows; a touch closes
// it, and the page with it.
Item {
    id: root

    property alias text: message.text
    property alias icon: emblem.name
    property var participants: []
    readonly property alias view: panel

    anchors.fill: parent
    visible: false

    TugMatchResultView { id: panel; touchAction: touch; animator: animator; container: faces; participants: root.participants; showTime: 0.8; closeTime: 0.25 }

    Animator {
        id: animator
        initial: "Show"
        Clip {
            name: "Show"; target: card; scale: [0.7, 1]; opacity: [0, 1]; duration: 320; easing.type: Easing.OutBack
            SoundSystemAnimatorComponent { eventName: "Lose" }
            // Shown again on the same page, for the next match, it undoes its last hiding.
            Keyframes { target: root; opacity: 1 }
            Keyframes { target: faces; opacity: [0, 0, 1]; shiftY: [40, 40, 0]; duration: 520; easing.type: Easing.OutBack }
            Keyframes { target: emblem; rotation: [0, -12, 10, 0]; scale: [1, 1.15, 1]; delay: 300; duration: 600 }
        }
        Clip { name: "Hide"; opacity: [1, 0]; duration: 240 }
    }

    ClickBlocker {}
    Card {
        id: card
        // Above the page's buttons.
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80; width: parent.width; height: 640

        Icon { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 110 }
        // As wide as the page, so that the sides keep their places in it.
        Item { id: faces; objectName: root.objectName + "Faces"; y: 120; width: parent.width; height: 300 }
        Label { id: message; x: 40; y: 418; width: parent.width - 80; height: 120; wrap: true }
        Label { y: parent.height - 76; width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchTapToContinue }
    }
    Pressable { id: touch; objectName: root.objectName + "Touch"; anchors.fill: parent; interactable: false }
}
