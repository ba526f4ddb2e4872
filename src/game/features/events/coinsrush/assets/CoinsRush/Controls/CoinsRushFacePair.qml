import QtQuick
import Wayfarer

// A face of the ring: still in the field, or just eliminated.
Item {
    id: root

    property int memberId: 0
    readonly property alias item: pair

    implicitWidth: 112
    implicitHeight: 112

    CoinsRushProgressViewMemberItem { id: pair; memberId: root.memberId; winMember: alive.view; loseMember: gone.view }

    CoinsRushFace { id: alive; anchors.fill: parent }
    CoinsRushFace { id: gone; anchors.fill: parent; out: true; visible: false }
}
