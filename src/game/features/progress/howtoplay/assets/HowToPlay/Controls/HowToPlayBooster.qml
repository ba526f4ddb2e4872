import QtQuick
import Wayfarer

// A booster's button in a HowToPlayDemo.
Plate {
    id: root

    property alias icon: picture.name
    property real pressedAt: 0.7
    readonly property point place: Qt.point(x + width / 2, y + height / 2)

    x: 322
    y: 56
    width: 96
    height: 100
    scale: 1 - 0.15 * parent.pulse(pressedAt - 0.15, 0.3)

    Icon { id: picture; x: (root.width - size) / 2; y: (root.faceHeight - size) / 2; size: 68 }
}
