import QtQuick
import Wayfarer

// One picture of the collection popup: its preview once completed, else its plain card, or what is still to come.
Pressable {
    id: root

    property string label
    property bool passed: false
    property bool loaded: false
    property bool comingSoon: false

    objectName: comingSoon ? "paperCutComingSoonItem" : (passed ? "paperCutDoneItem" : "paperCutItem")
    width: 250
    height: 320
    interactable: passed && loaded

    Card {
        anchors.fill: parent

        Item {
            id: previewSpot
            objectName: "previewSpot"
            x: 18
            y: 18
            width: parent.width - 36
            height: width
            visible: root.loaded
        }
        Spinner { anchors.centerIn: previewSpot; size: 80; visible: root.passed && !root.loaded }
        Icon { anchors.centerIn: previewSpot; name: root.comingSoon ? "Hourglass" : "Lock"; size: 120; visible: !root.passed; grey: !root.comingSoon }
        Label {
            x: 12
            y: parent.height - 84
            width: parent.width - 24
            height: 74
            wrap: true
            size: Theme.tinyText
            text: root.comingSoon ? Texts.applicationComingSoonTitle : root.label
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
