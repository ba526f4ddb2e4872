import QtQuick
import Wayfarer

// A hand that keeps tapping the point where this item is.
Item {
    Icon {
        name: "Hand"
        size: 190
        x: -0.38 * size + 14
        y: -0.04 * size + 14
        transformOrigin: Item.Top

        Animator {
            initial: "Tap"
            Clip { name: "Tap"; loop: true; shiftX: [16, 0, 16]; shiftY: [34, 0, 34]; scale: [1, 0.92, 1]; duration: 900 }
        }
    }
}
