import QtQuick
import Wayfarer

// A count or a mark on the corner of a button.
Drawing {
    id: root

    property var tone: Theme.red
    property alias text: caption.text
    readonly property alias label: caption
    property alias icon: mark.name
    property real size: 68

    width: Math.max(size, caption.implicitWidth + size * 0.5)
    height: size
    function elements() {
        return gradient("face", tone.top, tone.bottom)
            + box(0, 0, width, height, height, "#fff")
            + box(5, 5, width - 10, height - 10, height, "url(#face)")
    }

    Label {
        id: caption
        anchors.centerIn: parent
        size: Math.max(root.size * 0.58, Theme.tinyText)
        color: Theme.white
        shadowColor: root.tone.lip
    }

    Icon {
        id: mark
        anchors.centerIn: parent
        size: root.size * 0.56
    }
}
