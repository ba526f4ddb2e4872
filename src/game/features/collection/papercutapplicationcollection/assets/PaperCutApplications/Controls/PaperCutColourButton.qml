import QtQuick
import Wayfarer

// One colour of a colour step, ringed while it is the one being tried.
Pressable {
    id: root

    readonly property alias view: view

    implicitWidth: 200
    implicitHeight: 200

    PaperCutApplicationColorButton { id: view; button: root; image: swatch; highlightImage: ring }
    GameTutorialEventTrigger { id: chosen; tutorialEvent: "LobbyPaperCutColorButtonClicked" }
    onClicked: chosen.TriggerEvent()

    Picture { id: ring; anchors.fill: parent; source: "PaperCutApplications/Ring"; color: Theme.highlight; opacity: 0 }
    Picture { x: 26; y: 32; width: parent.width - 52; height: width; source: "PaperCutApplications/Dot"; color: Theme.shadow; opacity: 0.3 }
    Picture { id: swatch; x: 20; y: 20; width: parent.width - 40; height: width; source: "PaperCutApplications/Dot" }
}
