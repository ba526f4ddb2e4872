import QtQuick
import Wayfarer

// A column that centres its children. They may use `width: parent.width`.
Grid {
    columns: 1
    spacing: Theme.spacing
    topPadding: -spacing - 1
    horizontalItemAlignment: Grid.AlignHCenter

    // A grid centres within its widest child.
    Item {
        width: parent.width
        height: 1
    }
}
