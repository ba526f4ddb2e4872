import QtQuick
import Wayfarer

// A crate with tiles peeping out from under its lid.
DominoFace {
    id: root

    objectName: "boxFace"
    drawsFace: false
    body: "Wood"

    BoxTileView { image: root.picture; animator: hinge; lockColorView: lockColor; closeAnimTime: 0.15 }
    BoxTileImagesLockColorView { id: lockColor }

    // The middle of its left edge is the lid's hinge.
    Item {
        x: root.picture.x; y: root.picture.y; width: root.picture.width; height: width * 0.6
        transformOrigin: Item.Left

        Icon { name: "MahjongGame/Box/Lid"; size: parent.width }
        Animator {
            id: hinge

            Clip {
                name: "Open"; blend: true; duration: 380; rotation: -48; easing.type: Easing.OutBack
                Keyframes { target: root.picture; scaleY: [1, 0.86, 1.1, 1] }
                SoundSystemAnimatorComponent { eventName: "Pop" }
            }
            Clip { name: "Close"; blend: true; duration: 150; rotation: 0; easing.type: Easing.InQuad }
            // A tap: a box is never picked.
            Clip {
                name: "Refuse"; layer: 1; target: root; duration: 340
                shiftX: [0, 14, -12, 9, -6, 0]
                Keyframes { target: root.picture; rotation: [0, -5, 4, -2, 0] }
                SoundSystemAnimatorComponent { eventName: "Denied" }
            }
        }
    }
}
