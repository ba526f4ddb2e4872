import QtQuick
import Wayfarer

// Covers a change of screen: above the game's popups, below the system's.
Rectangle {
    objectName: "NavigatorLoader"
    anchors.fill: parent
    z: 900
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.blue.bottom }
        GradientStop { position: 1; color: Theme.sky }
    }

    FadingLoader {}
    ClickBlocker {}

    Row {
        anchors.centerIn: parent
        spacing: 20

        Repeater {
            model: ["🍓", "🦊", "🌻"]

            Tile {
                id: tile

                required property int index
                required property string modelData

                width: 160
                face: "emoji:" + modelData

                SequentialAnimation on y {
                    loops: Animation.Infinite

                    PauseAnimation { duration: tile.index * 120 }
                    NumberAnimation { to: -60; duration: 240; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 0; duration: 240; easing.type: Easing.InQuad }
                    PauseAnimation { duration: 420 - tile.index * 120 }
                }
            }
        }
    }
}
