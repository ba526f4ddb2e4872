import QtQuick
import Wayfarer

// The root of a hint's picture: something that giving up would cost. Its children lie in a square of 280.
Item {
    id: root

    default property alias content: picture.data

    width: 370
    height: 370

    data: [
        Rays { anchors.centerIn: parent; size: root.width },
        Item {
            id: picture
            anchors.centerIn: parent
            width: 280
            height: 280

            Animator {
                initial: "Show"
                Clip { name: "Show"; scale: [0, 1]; duration: 320; easing.type: Easing.OutBack; next: "Tremble" }
                Clip { name: "Tremble"; loop: true; rotation: [0, 0, 4, -4, 3, 0]; times: [0, 0.7, 0.77, 0.85, 0.92, 1]; duration: 2000 }
            }
        }
    ]
}
