import QtQuick
import Wayfarer

// How the match was lost; a touch closes it, and the page with it.
Item {
    id: root

    property alias text: message.text
    property alias icon: emblem.name
    readonly property alias view: panel

    anchors.fill: parent
    visible: false

    TugMatchResultView { id: panel; touchAction: touch; animator: animator; container: faces; showTime: 0.8; closeTime: 0.25 }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; target: card; scale: [0.7, 1]; opacity: [0, 1]; duration: 320; easing.type: Easing.OutBack; SoundSystemAnimatorComponent { eventName: "Lose" } }
        Clip { name: "Hide"; opacity: [1, 0]; duration: 240 }
    }

    ClickBlocker {}
    Card {
        id: card
        anchors.centerIn: parent
        width: parent.width; height: 560

        Icon { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 150 }
        Item { id: faces; anchors.horizontalCenter: parent.horizontalCenter; y: 190; width: 400; height: 120 }
        Label { id: message; x: 40; y: 320; width: parent.width - 80; height: 140; wrap: true }
        Label { y: parent.height - 76; width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchTapToContinue }
    }
    Pressable { id: touch; objectName: root.objectName + "Touch"; anchors.fill: parent; interactable: false }
}
