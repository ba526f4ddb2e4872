import QtQuick
import Wayfarer

// The cream board of a popup.
Drawing {
    property real corner: 72

    function elements() {
        return gradient("rim", "#f2c582", Theme.border) + gradient("face", "#fffaec", "#fff0d0")
            + box(0, 30, width, height - 30, corner, "#000", 0.22)
            + box(0, 0, width, height - 10, corner, "#8f5a24")
            + box(3, 3, width - 6, height - 32, corner - 3, "url(#rim)")
            + box(16, 16, width - 32, height - 58, corner - 16, "#cf934b")
            + box(18, 20, width - 36, height - 64, corner - 18, "url(#face)")
    }
}
