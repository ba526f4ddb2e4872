import QtQuick
import Wayfarer

// Grows with its text. The tail stands out of the item, at `tailX` on the `tail` edge.
Item {
    id: root

    property alias text: words.text
    readonly property alias label: words
    property string tail: "bottom" // "top", or "" for none
    property real tailX: width / 2
    // Room under the text for a line that the bubble carries, such as a hint to tap on.
    property real footer: 0

    implicitWidth: 760
    implicitHeight: words.implicitHeight + 72 + footer

    Drawing {
        readonly property real reach: 40

        function pointer(grow, fill) {
            if (!root.tail)
                return ""
            const isBelow = root.tail === "bottom"
            const base = isBelow ? height - reach - 10 : reach + 10
            const tip = isBelow ? height - 10 : 10
            return `<path d="M${root.tailX - 30} ${base}L${root.tailX} ${tip}L${root.tailX + 30} ${base}Z" `
                + `fill="${fill}" stroke="${fill}" stroke-width="${grow}" stroke-linejoin="round"/>`
        }

        y: -reach
        width: parent.width
        height: parent.height + 2 * reach
        function elements() {
            return box(0, reach + 8, width, root.height, 44, "#201000", 0.2)
                + box(0, reach, width, root.height, 44, Theme.border) + pointer(16, Theme.border)
                + box(7, reach + 7, width - 14, root.height - 14, 37, Theme.panel) + pointer(2, Theme.panel)
        }
    }

    Label {
        id: words
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.footer / 2
        width: parent.width - 80
        wrap: true
    }
}
