import QtQuick
import Wayfarer

Icon {
    id: root

    name: "Spinner"
    size: 140

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}
