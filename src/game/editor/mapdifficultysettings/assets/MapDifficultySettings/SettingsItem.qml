import QtQuick
import Wayfarer

// One band of a difficulty table: tap to select it, the cross to remove it.
Item {
    objectName: "band" + number.text
    width: parent.width
    height: 100

    MapDifficultySettingsItem {
        numberLabel: number
        winRateLabel: winRate
        completionLabel: completion
        botAttemptsLabel: attempts
        idIndentationLabel: indentation
        highlight: selected
        selectButton: select
        removeButton: remove
    }

    Pressable {
        id: select
        objectName: "select"
        anchors { left: parent.left; right: remove.left; rightMargin: 16; top: parent.top; bottom: parent.bottom }

        Card { anchors.fill: parent }
        Card { id: selected; objectName: "selected"; anchors.fill: parent; visible: false; tone: Theme.gold }

        Row {
            anchors.fill: parent
            Label { id: number; objectName: "number"; width: parent.width * 0.12; height: parent.height }
            Label { id: winRate; objectName: "winRate"; width: parent.width * 0.26; height: parent.height }
            Label { id: completion; objectName: "completion"; width: parent.width * 0.26; height: parent.height }
            Label { id: attempts; objectName: "botAttempts"; width: parent.width * 0.18; height: parent.height }
            Label { id: indentation; objectName: "idIndentation"; width: parent.width * 0.18; height: parent.height }
        }
    }

    IconButton { id: remove; objectName: "remove"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 90; icon: "Close"; tone: Theme.red }
}
