import QtQuick
import Wayfarer

// The phone's own question, over the game.
Item {
    id: root

    objectName: "notificationsPermission"
    anchors.fill: parent

    PhonePermissionDialogView { allowButton: allow; denyButton: deny }

    Dimmer {
        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    }

    Item {
        anchors.centerIn: parent
        width: 900
        height: stack.height + 120
        scale: 1

        NumberAnimation on scale { from: 0.9; to: 1; duration: 200; easing.type: Easing.OutCubic }

        ClickBlocker {}
        Rectangle { anchors.fill: parent; radius: 48; color: Theme.white }

        Stack {
            id: stack
            x: 60
            y: 60
            width: parent.width - 120

            Icon { name: "Bell"; size: 120; color: Theme.softInk }
            Label { width: parent.width; wrap: true; bold: true; text: Texts.phonePermissionQuestion }
            Label { width: parent.width; wrap: true; size: Theme.smallText; color: Theme.softInk; text: Texts.phonePermissionSimulated }
            Row {
                spacing: 40

                TextButton { id: deny; objectName: "phoneDeny"; width: 360; height: 130; tone: Theme.grey; text: Texts.phonePermissionDeny }
                TextButton { id: allow; objectName: "phoneAllow"; width: 360; height: 130; tone: Theme.blue; text: Texts.phonePermissionAllow }
            }
        }
    }
}
