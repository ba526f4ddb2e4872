import QtQuick
import Wayfarer

// A slot of the shop's list. Its children stand on `content`, which leaves the slot to fly.
Item {
    id: root

    default property alias items: face.data
    readonly property alias content: content

    width: 980

    ShopPopupViewAnimation { animator: animator }

    Item {
        id: content
        width: root.width
        height: root.height

        Item {
            id: face
            anchors.fill: parent

            Animator {
                id: animator
                Clip { name: "Show"; when: "Show"; scale: [1, 1.04, 1]; duration: 260 }
                Clip { name: "Idle"; scale: [1, 1.02, 1]; rotation: [0, 0.6, -0.6, 0]; duration: 520 }
            }
        }
    }
}
