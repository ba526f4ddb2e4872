import QtQuick
import Wayfarer

// The bomb shows the seconds that the first bombs have.
TutorialTileHint {
    id: root

    text: Texts.bombTilesTutorial
    face: "Bomb"
    body: "Blue"

    BombTimeView { bombType: "BlueBombTile"; time: seconds }
    Label {
        id: seconds
        x: parent.width * 0.24; y: parent.height * 0.3; width: parent.width * 0.52; height: parent.width * 0.4
        size: parent.width * 0.34
        color: Theme.white
    }
}
