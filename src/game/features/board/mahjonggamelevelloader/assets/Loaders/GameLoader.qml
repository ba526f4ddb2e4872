import QtQuick
import Wayfarer

// The loading steps are put inside; the first of them brings the level's background.
Item {
    objectName: "gameLoader"
    anchors.fill: parent

    MahjongGameLevelLoaderSystemObject { circle: spinner; hideTime: 0.6 }
    ClickBlocker {}

    Spinner { id: spinner; objectName: "spinner"; z: 1; anchors.centerIn: parent; visible: false }
}
