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
                // Every 2 s the picture holds still for 1.4 s and then trembles. The hold asks for no frame but the
                // one that ends it; the tremble shows a pose at every frame.
                Clip { name: "Show"; scale: [0, 1]; duration: 320; easing.type: Easing.OutBack; next: "Hold" }
                Clip { name: "Hold"; rotation: [0, 0]; duration: 1400; rate: 1; next: "Tremble" }
                Clip { name: "Tremble"; rotation: [0, 4, -4, 3, 0]; times: [0, 140 / 600, 300 / 600, 440 / 600, 1]; duration: 600; next: "Hold" }
            }
        }
    ]
}
