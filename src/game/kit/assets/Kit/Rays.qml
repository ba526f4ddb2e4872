import QtQuick
import Wayfarer

// Slowly turning sunbeams behind a prize. They turn so slowly that a step every fifth frame looks the same as one at
// every frame, and a turned picture this large is costly to draw.
Icon {
    id: root

    name: "Rays"
    size: 640
    color: Theme.highlight

    Timer {
        interval: 1000 / 12
        repeat: true
        running: root.visible
        onTriggered: root.rotation = (root.rotation + 360 * interval / 24000) % 360
    }
}
