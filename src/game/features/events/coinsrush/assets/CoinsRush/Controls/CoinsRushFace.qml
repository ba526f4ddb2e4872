import QtQuick
import Wayfarer

// One face of the field on the colour of its theme; `out` draws it eliminated.
Item {
    id: root

    readonly property alias view: member
    property bool out: false

    implicitWidth: 112
    implicitHeight: 112

    CoinsRushMemberView { id: member; icon: face.avatar; themes: [face.background] }

    ProfileAvatar { id: face; anchors.fill: parent; opacity: root.out ? 0.55 : 1 }
    Icon { anchors.centerIn: parent; visible: root.out; name: "Cross"; size: parent.width * 0.6 }
}
