import QtQuick
import Wayfarer

// Starts the player's level, and says which it is and how hard.
PlateButton {
    id: root

    objectName: "play"
    implicitWidth: 620
    implicitHeight: 190
    onClicked: play.Navigate()

    UserProgressPlayComponent { id: play }

    LevelTitle {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - root.height * 0.4)
        tone: root.shownTone
        size: root.height * 0.41
        followsLevel: true
    }

    DifficultyBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
    }
}
