import QtQuick
import Wayfarer

// A quiet choice: "No thanks", "Privacy policy".
Pressable {
    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: caption.implicitWidth + 48
    implicitHeight: 84

    Label {
        id: caption
        anchors.fill: parent
        size: Theme.smallText + 4
        color: Theme.link
    }
}
