import QtQuick
import Wayfarer

// Pulses in an empty slot of a hand that is nearly full.
Drawing {
    property var tone: Theme.gold

    objectName: "handWarning"
    function elements() {
        return gradient("glow", tone.top, tone.bottom)
            + box(0, 0, width, height - 3, 24, tone.top)
            + box(6, 6, width - 12, height - 15, 19, tone.lip)
            + box(6, 6, width - 12, height - 15, 19, "url(#glow)", 0.55)
    }

    Animator {
        initial: "Pulse"
        Clip { name: "Pulse"; loop: true; opacity: [0.25, 0.95, 0.25]; duration: 1100 }
    }
}
