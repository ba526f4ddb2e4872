import QtQuick
import Wayfarer

// The wooden rack of the hand. Put a TraySlot on it for each place, or give the places as `places` to have them drawn
// into the rack: one picture in place of one for each place, so that what a tile gliding over them uncovers is drawn
// once, not once for each layer.
Drawing {
    // Rectangles in the rack's own coordinates.
    property var places: []

    function elements() {
        return gradient("wood", Theme.wood.top, Theme.wood.bottom)
            + box(0, 26, width, height - 26, 46, "#201000", 0.22)
            + box(0, 0, width, height - 8, 46, Theme.wood.lip)
            + box(3, 3, width - 6, height - 28, 43, "#eab873")
            + box(9, 9, width - 18, height - 40, 37, "url(#wood)")
            + places.map(place => slot(place.x, place.y, place.width, place.height)).join("")
    }

    // As a TraySlot draws itself.
    function slot(x, y, w, h) {
        return box(x, y + 3, w, h - 3, 24, "#dfa560") + box(x, y, w, h - 3, 24, "#55300f")
            + box(x, y + 8, w, h - 11, 24, "#784820")
    }
}
