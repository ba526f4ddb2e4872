import QtQuick
import Wayfarer

// Fills clockwise from the top. A view drives `fill`, a Picture, by its fill amount.
Drawing {
    id: root

    property var tone: Theme.green
    property real thickness: width * 0.13
    property alias value: arc.fillAmount
    readonly property alias fill: arc

    function ring(stroke, strokeWidth) {
        return `<circle cx="${width / 2}" cy="${height / 2}" r="${(width - thickness) / 2}" `
            + `fill="none" stroke="${stroke}" stroke-width="${strokeWidth}"/>`
    }

    width: 160
    height: width
    function elements() {
        return ring(Theme.wood.lip, thickness)
    }

    Drawing {
        id: arc
        anchors.fill: parent
        fillMethod: Picture.Radial
        fillAmount: 0
        function elements() {
            return root.ring(root.tone.top, root.thickness * 0.66)
        }
    }
}
