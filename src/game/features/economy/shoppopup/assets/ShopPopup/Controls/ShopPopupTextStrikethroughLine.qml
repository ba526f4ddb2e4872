import QtQuick
import Wayfarer

// Strikes out the label that it is put in.
Pill {
    anchors.centerIn: parent
    width: Math.min(parent.implicitWidth, parent.width) + 16
    height: 4
    rotation: -6
    fill: Theme.bad
}
