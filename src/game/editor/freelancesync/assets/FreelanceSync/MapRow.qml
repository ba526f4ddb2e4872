import QtQuick
import Wayfarer

// A freelance designer's map, and its copy into the designers' maps.
Item {
    width: parent.width
    height: 110

    FreelanceSyncMapItemView { mapName: name; syncButton: sync; syncText: sync.label }

    Card {
        anchors { left: parent.left; right: sync.left; rightMargin: 16; top: parent.top; bottom: parent.bottom }
        Label { id: name; anchors.fill: parent; anchors.margins: 16; horizontalAlignment: Text.AlignLeft }
    }
    TextButton { id: sync; objectName: "sync"; anchors.right: parent.right; width: 260; height: 110; tone: Theme.green; text: Texts.editorSync }
}
