import QtQuick
import Wayfarer

// The wooden rack of the hand. Put a TraySlot on it for each place.
Drawing {
    function elements() {
        return gradient("wood", Theme.wood.top, Theme.wood.bottom)
            + box(0, 26, width, height - 26, 46, "#201000", 0.22)
            + box(0, 0, width, height - 8, 46, Theme.wood.lip)
            + box(3, 3, width - 6, height - 28, 43, "#eab873")
            + box(9, 9, width - 18, height - 40, 37, "url(#wood)")
    }
}
