import QtQuick
import Wayfarer

// Names the difficulty of the player's level; an ordinary level shows nothing.
Item {
    implicitHeight: hard.height

    LevelsHardTypeSwitch {
        switchObjects: [{ Key: "Hard", Item: hard }, { Key: "Expert", Item: expert }]
    }

    Badge { id: hard; anchors.centerIn: parent; visible: false; tone: Theme.red; text: Texts.levelHard }
    Badge { id: expert; anchors.centerIn: parent; visible: false; tone: Theme.purple; text: Texts.levelExpert }
}
