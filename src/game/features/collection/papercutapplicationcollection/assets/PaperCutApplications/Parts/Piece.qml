import QtQuick
import Wayfarer

// One paper layer of a picture, on its soft shadow. A new colour flows in over the old one. Until it is bought, the
// picture being built shows it as a faint sketch, so that the player sees what is to come.
Item {
    id: root

    property string source
    property color tint: Theme.white
    property color shown: Theme.white
    property bool bought: true

    onTintChanged: {
        if (!visible || shown === tint) {
            shown = tint;
            return;
        }
        fresh.color = tint;
        flow.restart();
    }

    Picture { anchors.fill: parent; source: root.source; opacity: 0.42; visible: !root.bought }

    Item {
        objectName: "paper"
        width: root.width
        height: root.height
        visible: root.bought

        Picture { x: 7; y: 9; width: root.width; height: root.height; source: root.source; color: Theme.shadow; opacity: 0.3 }
        Picture { anchors.fill: parent; source: root.source; color: root.shown }
        Picture { id: fresh; anchors.fill: parent; source: root.source; opacity: 0 }
    }

    SequentialAnimation {
        id: flow
        NumberAnimation { target: fresh; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.OutCubic }
        ScriptAction { script: { root.shown = root.tint; fresh.opacity = 0; } }
    }
}
