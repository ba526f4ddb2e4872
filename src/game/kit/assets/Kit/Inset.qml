import QtQuick
import Wayfarer

// A hollow in a panel.
Drawing {
    property real corner: Theme.radius

    function elements() {
        return box(0, 3, width, height - 3, corner, "#fff")
            + box(0, 0, width, height - 3, corner, "#e0c48e")
            + box(0, 6, width, height - 9, corner, Theme.inset)
    }
}
