import QtQuick
import Wayfarer

// Scrolls its children, top to bottom. Views add rows to `list`; rows take `width: parent.width`.
Item {
    default property alias content: stack.data
    readonly property alias list: stack
    readonly property alias flickable: view
    property alias spacing: stack.spacing

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: stack.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: stack
            width: view.width
            spacing: 20
        }
    }

    Pill {
        x: parent.width + 10
        y: Math.max(0, Math.min(view.visibleArea.yPosition * parent.height, parent.height - height))
        width: 12
        height: Math.max(60, parent.height * parent.height / Math.max(view.contentHeight, 1))
        visible: view.contentHeight > view.height
        fill: Theme.border
    }
}
