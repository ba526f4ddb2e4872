import QtQuick
import Wayfarer

// A run of the progress table: its name, its sub-levels done of all, and the sub-levels' searches below, which the
// arrow folds away and brings back.
Column {
    width: parent.width
    spacing: 6

    LevelRunnerProgressItemView {
        runName: name; subLevelsCount: count; progress: progress
        subLevelItemView: "LevelRunner/ProgressSubLevelRow"; subLevelItemsHolder: subLevels
        cancelButton: cancel; foldButton: fold
    }

    Item {
        width: parent.width
        height: 96
        Card { anchors.fill: parent; tone: Theme.cream }
        Label { id: name; objectName: "runName"; x: 24; width: parent.width * 0.4; height: parent.height; bold: true; horizontalAlignment: Text.AlignLeft }
        Column {
            x: parent.width * 0.42; y: 6
            width: parent.width * 0.14
            Label { width: parent.width; height: 30; text: Texts.editorSubLevels; size: Theme.tinyText; color: Theme.softInk }
            Label { id: count; objectName: "subLevels"; width: parent.width; height: 52 }
        }
        Column {
            x: parent.width * 0.57; y: 6
            width: parent.width * 0.2
            Label { width: parent.width; height: 30; text: Texts.editorDone; size: Theme.tinyText; color: Theme.softInk }
            Label { id: progress; objectName: "progress"; width: parent.width; height: 52 }
        }
        IconButton { id: fold; objectName: "fold"; anchors.right: cancel.left; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; size: 76; icon: subLevels.visible ? "Up" : "Down"; tone: Theme.blue }
        IconButton { id: cancel; objectName: "cancel"; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; size: 76; icon: "Close"; tone: Theme.red }
    }
    Column { id: subLevels; objectName: "subLevels"; x: 30; width: parent.width - 30; spacing: 6 }
}
