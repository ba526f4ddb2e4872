import QtQuick
import Wayfarer

// A figure of the bracket: a face that crouches, leaps along its curve and lands in the next round's seat, or that is
// knocked over to its side and greys out when it is out of the match.
Item {
    id: root

    property bool isRight: false

    width: 96
    height: 96

    TugMatchTableParticipantView { icon: face.icon; avatarBackground: face.avatarBackground; themes: [face.ring]; animator: animator; isRight: root.isRight }

    Animator {
        id: animator
        // As long as the seat's jump along the curve, which carries the whole figure.
        Clip {
            name: "Jump"; target: face; duration: 700
            Keyframes { target: face; scaleX: [1, 1.18, 0.88, 0.92, 1.14, 1]; scaleY: [1, 0.8, 1.16, 1.1, 0.86, 1]; times: [0, 0.14, 0.34, 0.8, 0.9, 1] }
            Keyframes { target: face; shiftY: [0, 8, -34, -10, 6, 0]; times: [0, 0.14, 0.4, 0.8, 0.9, 1] }
            Keyframes { target: face; rotation: [0, 0, 360]; times: [0, 0.2, 0.8]; easing.type: Easing.InOutQuad }
            Keyframes { target: sparkle; opacity: [0, 0, 1, 0]; scale: [0.4, 0.4, 1.3, 1.6]; times: [0, 0.85, 0.92, 1] }
        }
        Clip {
            name: "LoseLeft"; target: face; duration: 650
            Keyframes { target: face; rotation: [0, 8, -28]; shiftX: [0, 4, -10]; shiftY: [0, -10, 6]; opacity: [1, 1, 0.6]; easing.type: Easing.OutBounce }
            Keyframes { target: face.icon; property: "grey"; values: [true]; delay: 250; duration: 1 }
            Keyframes { target: face.ring; property: "grey"; values: [true]; delay: 250; duration: 1 }
            Keyframes { target: face.avatarBackground; property: "grey"; values: [true]; delay: 250; duration: 1 }
        }
        Clip {
            name: "LoseRight"; target: face; duration: 650
            Keyframes { target: face; rotation: [0, -8, 28]; shiftX: [0, -4, 10]; shiftY: [0, -10, 6]; opacity: [1, 1, 0.6]; easing.type: Easing.OutBounce }
            Keyframes { target: face.icon; property: "grey"; values: [true]; delay: 250; duration: 1 }
            Keyframes { target: face.ring; property: "grey"; values: [true]; delay: 250; duration: 1 }
            Keyframes { target: face.avatarBackground; property: "grey"; values: [true]; delay: 250; duration: 1 }
        }
        Clip {
            name: "LoseLeftIdle"; target: face; duration: 1
            Keyframes { target: face; rotation: -28; shiftX: -10; shiftY: 6; opacity: 0.6 }
            Keyframes { target: face.icon; property: "grey"; values: [true] }
            Keyframes { target: face.ring; property: "grey"; values: [true] }
            Keyframes { target: face.avatarBackground; property: "grey"; values: [true] }
        }
        Clip {
            name: "LoseRightIdle"; target: face; duration: 1
            Keyframes { target: face; rotation: 28; shiftX: 10; shiftY: 6; opacity: 0.6 }
            Keyframes { target: face.icon; property: "grey"; values: [true] }
            Keyframes { target: face.ring; property: "grey"; values: [true] }
            Keyframes { target: face.avatarBackground; property: "grey"; values: [true] }
        }
    }

    TugMatchFace { id: face; anchors.fill: parent }
    Icon { id: sparkle; anchors.centerIn: parent; name: "Sparkle"; size: 130; color: Theme.gold.top; opacity: 0 }
}
