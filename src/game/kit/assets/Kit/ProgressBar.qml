import QtQuick
import Wayfarer

// A view drives `fill` (a Picture, by its fill amount) and `label`.
Item {
    id: root

    property var tone: Theme.green
    property color trackColor: Theme.wood.lip
    property alias value: bar.fillAmount
    readonly property alias fill: bar
    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: 600
    implicitHeight: 60

    Pill {
        anchors.fill: parent
        fill: root.trackColor
    }

    Drawing {
        id: bar
        anchors.fill: parent
        anchors.margins: Math.max(4, root.height * 0.1)
        border: height / 2
        fillMethod: Picture.Grow
        fillAmount: 0
        function elements() {
            return gradient("fill", root.tone.top, root.tone.bottom)
                + box(0, 0, width, height, height, "url(#fill)")
                + box(height * 0.3, height * 0.12, width - height * 0.6, height * 0.26, height, "#fff", 0.4)
        }
    }

    TitleLabel {
        id: caption
        anchors.fill: parent
        tone: Theme.wood
        size: Math.max(root.height * 0.6, Theme.tinyText)
    }
}
