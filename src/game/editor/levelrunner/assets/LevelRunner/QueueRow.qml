import QtQuick
import Wayfarer

// A queued run: its name and level, and the cross that takes it out of the queue.
Item {
    width: parent.width
    height: 90

    LevelRunnerBotRunConfigItemView { runName: name; level: level; removeButton: remove }

    Card {
        anchors { left: parent.left; right: remove.left; rightMargin: 10; top: parent.top; bottom: parent.bottom }
        Label { id: name; objectName: "runName"; x: 24; width: parent.width * 0.6; height: parent.height; horizontalAlignment: Text.AlignLeft; bold: true }
        Column {
            x: parent.width * 0.65; y: 4
            width: parent.width * 0.3
            Label { width: parent.width; height: 30; text: Texts.editorLevel; size: Theme.tinyText; color: Theme.softInk }
            Label { id: level; objectName: "level"; width: parent.width; height: 50; color: Theme.softInk }
        }
    }
    IconButton { id: remove; objectName: "remove"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "Close"; tone: Theme.red }
}
