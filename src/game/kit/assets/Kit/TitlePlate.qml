import QtQuick
import Wayfarer

// A heading on a plate with ribbon ends.
Item {
    id: root

    property alias text: caption.text
    readonly property alias label: caption
    property var tone: Theme.blue
    property real maximumWidth: 660

    implicitWidth: Math.min(Math.max(caption.implicitWidth + 130, 480), maximumWidth)
    implicitHeight: 156

    Drawing {
        x: -56
        y: 34
        width: parent.width + 112
        height: parent.height - 46
        function elements() {
            return `<path d="M8 6H${width - 8}l-26 ${height / 2 - 6}l26 ${height / 2 - 6}H8l26 ${6 - height / 2}Z" `
                + `fill="${root.tone.bottom}" stroke="${root.tone.lip}" stroke-width="7" stroke-linejoin="round"/>`
                + box(44, 6, width - 88, height - 12, 0, root.tone.lip, 0.55)
        }
    }

    Plate {
        id: plate
        anchors.fill: parent
        tone: root.tone
        corner: 44
    }

    TitleLabel {
        id: caption
        x: 36
        width: parent.width - 72
        height: plate.faceHeight
        tone: root.tone
    }
}
