import QtQuick
import Wayfarer

// The challenge's sky, under its screen and its popup.
Item {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.5; color: Theme.purple.bottom }
            GradientStop { position: 1; color: Theme.blue.bottom }
        }
    }
    Repeater {
        model: 18
        Icon {
            required property int index
            x: (index * 397) % Math.max(1, root.width - 40)
            y: (index * 211) % Math.max(1, root.height * 0.5)
            name: "Sparkle"
            size: 22 + (index % 3) * 10
            opacity: 0.3
        }
    }
}
