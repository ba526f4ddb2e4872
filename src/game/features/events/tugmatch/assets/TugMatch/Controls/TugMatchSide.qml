import QtQuick
import Wayfarer

// One side of the rope: a face in a ring of its theme.
Item {
    id: root

    readonly property alias view: side

    width: 200
    height: 170

    TugMatchParticipantView { id: side; icon: face.icon; avatarBackground: face.avatarBackground; themes: [face.ring] }
    TugMatchFace { id: face; anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: 170 }
}
