import QtQuick
import Wayfarer

// Fills the screen and lets its children drift with the tilt of the device. They have a little to spare on every side.
Item {
    id: root

    default property alias content: drifting.data
    readonly property alias holder: drifting
    readonly property real reach: 18

    anchors.fill: parent

    ParallaxEffectView { maxMovement: Qt.point(root.reach, root.reach); deltaMult: 40 }

    Item {
        id: drifting
        x: -root.reach
        y: -root.reach
        width: root.width + 2 * root.reach
        height: root.height + 2 * root.reach

        ParallaxEffectItem { depth: 1 }
    }
}
