import QtQuick
import Wayfarer

// The phone's share sheet, simulated: the text, and where it can go.
Item {
    id: root

    objectName: "shareSheet"
    anchors.fill: parent

    ShareSheetView { id: view; copyButton: copy; emailButton: email; closeButton: close }

    Dimmer {
        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
        Pressable { id: close; objectName: "shareClose"; anchors.fill: parent; sound: "" }
    }

    Item {
        id: sheet

        property real shown

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - (height - 90) * shown
        width: 1040
        height: stack.y + stack.height + 150

        NumberAnimation on shown { from: 0; to: 1; duration: 280; easing.type: Easing.OutCubic }

        ClickBlocker {}
        Panel { anchors.fill: parent }

        TitlePlate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            text: view.title
            tone: Theme.purple
            maximumWidth: parent.width - 200
        }

        Stack {
            id: stack
            x: 64
            y: 116
            width: parent.width - 128

            Inset {
                width: parent.width
                height: 150

                Label { anchors.centerIn: parent; width: parent.width - 60; size: Theme.smallText; text: view.text }
            }
            Label { width: parent.width; wrap: true; size: Theme.smallText; color: Theme.softInk; text: Texts.shareSheetSimulated }

            Row {
                spacing: Theme.spacing

                TextButton { id: copy; objectName: "shareCopy"; width: 420; icon: "Copy"; tone: Theme.blue; text: Texts.shareSheetCopy }
                TextButton { id: email; objectName: "shareEmail"; width: 420; icon: "Mail"; tone: Theme.blue; text: Texts.shareSheetEmail }
            }
        }
    }
}
