import QtQuick
import Wayfarer

// Text and icon follow the height: about 110 is small, 150 usual and 190 a screen's main button.
PlateButton {
    id: root

    property alias text: caption.text
    readonly property alias label: caption
    property alias icon: picture.name

    implicitWidth: 560
    implicitHeight: 156

    Row {
        anchors.centerIn: parent
        spacing: root.height * 0.1

        Icon {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: root.height * 0.56
            grey: !root.interactable
        }

        TitleLabel {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - root.height * 0.4 - (picture.name ? root.height * 0.66 : 0))
            tone: root.shownTone
            size: Math.max(root.height * 0.41, Theme.tinyText)
        }
    }
}
