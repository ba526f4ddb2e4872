import QtQuick
import Wayfarer

// Slowly turning sunbeams behind a prize. They turn so slowly that twelve steps a second look the same as one at every
// frame, and a turned picture this large is costly to draw.
Icon {
    id: root

    name: "Rays"
    size: 640
    color: Theme.highlight

    Animator {
        initial: "Turn"
        Clip { name: "Turn"; loop: true; rotation: [0, 360]; duration: 24000; rate: 12; easing.type: Easing.Linear }
    }
}
