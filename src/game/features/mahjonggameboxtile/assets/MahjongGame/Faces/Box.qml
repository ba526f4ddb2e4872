import QtQuick
import Wayfarer

// A crate with tiles peeping out from under its lid.
DominoFace {
    id: root

    body: "Wood"

    BoxTileView { image: root.picture; animator: hinge; lockColorView: lockColor; closeAnimTime: 0.15 }
    BoxTileImagesLockColorView { id: lockColor }

    Picture {
        id: lid
        anchors.fill: root.picture
        source: "MahjongGame/Box/Lid"
        transformOrigin: Item.Left

        Animator {
            id: hinge

            Clip {
                name: "Open"; blend: true; duration: 380; rotation: -48; shiftY: -root.height * 0.06; easing.type: Easing.OutBack
                Keyframes { target: root.picture; scaleY: [1, 0.86, 1.1, 1] }
                SoundSystemAnimatorComponent { eventName: "Pop" }
            }
            Clip { name: "Close"; blend: true; duration: 150; rotation: 0; shiftY: 0; easing.type: Easing.InQuad }
        }
    }
}
