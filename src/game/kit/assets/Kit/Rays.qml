import QtQuick
import Wayfarer

// Slowly turning sunbeams behind a prize.
Icon {
    id: root

    name: "Rays"
    size: 640
    color: Theme.highlight

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
    }
}
