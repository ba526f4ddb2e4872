import QtQuick
import Wayfarer

// A flat patch with round ends, for text to stand on.
Drawing {
    property color fill: Theme.shade
    property real corner: height / 2

    function elements() {
        return box(0, 0, width, height, corner, Qt.rgba(fill.r, fill.g, fill.b, 1), fill.a)
    }
}
