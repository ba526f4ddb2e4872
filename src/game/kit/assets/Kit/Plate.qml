import QtQuick
import Wayfarer

// The chunky slab that buttons, titles and cards are made of.
Drawing {
    property var tone: Theme.blue
    property real corner: Math.min(height * 0.36, 60)
    property real lip: Math.min(height * 0.085, 14)
    property bool glossy: true
    // How far the face is pushed down onto the lip.
    property real sink: 0
    readonly property real faceHeight: height - lip * 1.5

    function elements() {
        const rim = Math.min(3.5, height * 0.04)
        const inner = faceHeight - 2 * rim
        const inset = rim + Math.min(corner * 0.3, width * 0.15)
        const gloss = box(inset, sink + rim + inner * 0.07, width - 2 * inset, Math.min(inner * 0.38, 64),
                          corner * 0.75, "url(#gloss)")
        return gradient("face", tone.top, tone.bottom)
            + '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">'
            + '<stop offset="0" stop-color="#fff" stop-opacity="0.45"/>'
            + '<stop offset="1" stop-color="#fff" stop-opacity="0.06"/></linearGradient>'
            + box(0, lip * 1.5, width, faceHeight, corner, "#201000", 0.2)
            + box(0, sink, width, faceHeight + lip - sink, corner, tone.lip)
            + box(rim, sink + rim, width - 2 * rim, inner, corner - rim, "url(#face)")
            + (glossy ? gloss : "")
    }
}
