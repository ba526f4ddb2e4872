import QtQuick
import Wayfarer

// A flickering flame with the multiplier on it, a few poses a second, as it stays on the lobby's level button while
// the streak lasts.
Item {
    id: root

    property real size: 150
    readonly property alias label: multiplier

    width: size
    height: size

    Icon {
        name: "Flame"
        size: root.size
        transformOrigin: Item.Bottom

        Animator {
            initial: "Flicker"
            Clip { name: "Flicker"; loop: true; rotation: [0, 3, -3, 0]; scale: [1, 1.05, 0.98, 1]; duration: 1400; rate: 12 }
        }
    }

    TitleLabel {
        id: multiplier
        objectName: "streakMultiplier"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        size: Math.max(root.size * 0.36, Theme.tinyText)
        tone: Theme.red
    }
}
