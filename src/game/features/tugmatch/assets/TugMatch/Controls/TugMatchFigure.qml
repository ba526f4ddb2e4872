import QtQuick
import Wayfarer

// A figure of the bracket: a face that jumps on, or greys out when it is knocked out.
Item {
    id: root

    property bool isRight: false

    width: 96
    height: 96

    TugMatchTableParticipantView { icon: face.icon; avatarBackground: face.avatarBackground; themes: [face.ring]; animator: animator; isRight: root.isRight }

    Animator {
        id: animator
        Clip { name: "Jump"; target: face; scale: [1, 1.25, 1]; duration: 400; easing.type: Easing.OutQuad }
        Clip { name: "LoseLeft"; target: face; rotation: [0, -18, 0]; opacity: [1, 0.45]; duration: 450; next: "Out" }
        Clip { name: "LoseRight"; target: face; rotation: [0, 18, 0]; opacity: [1, 0.45]; duration: 450; next: "Out" }
        Clip { name: "LoseLeftIdle"; target: face; opacity: 0.45; duration: 1; next: "Out" }
        Clip { name: "LoseRightIdle"; target: face; opacity: 0.45; duration: 1; next: "Out" }
        Clip { name: "Out"; target: face; opacity: 0.45; duration: 1 }
    }

    TugMatchFace { id: face; anchors.fill: parent }
}
