import QtQuick
import Wayfarer

Item {
    id: root

    readonly property string title: view.content.title ?? ""
    readonly property int days: view.content.days ?? 0

    objectName: "storeSheet"
    anchors.fill: parent

    StoreSheetView { id: view; confirmButton: confirm; cancelButton: cancel }

    Dimmer {
        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    }

    Item {
        id: sheet

        // How far it has slid up from the bottom edge.
        property real shown

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - (height - 90) * shown
        width: 1040
        height: stack.y + stack.height + 150

        NumberAnimation on shown { from: 0; to: 1; duration: 280; easing.type: Easing.OutCubic }

        Panel { anchors.fill: parent }

        TitlePlate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            text: Texts.storeSheetTitle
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
                height: 250

                Icon {
                    x: 36
                    anchors.verticalCenter: parent.verticalCenter
                    name: view.content.icon ?? ""
                    size: 190
                }

                Column {
                    x: 262
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 36
                    spacing: 4

                    Label {
                        objectName: "storeProduct"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        size: Theme.largeText
                        text: Texts[root.title] ?? root.title
                    }
                    Label {
                        objectName: "storePrice"
                        size: Theme.largeText
                        color: Theme.good
                        text: view.content.price ?? ""
                    }
                    Label {
                        visible: root.days > 0
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        size: Theme.smallText
                        color: Theme.softInk
                        text: Texts.format(Texts.storeSheetPeriod, root.days)
                    }
                }
            }

            Label { width: parent.width; wrap: true; text: Texts.storeSheetNoMoney }

            Row {
                spacing: Theme.spacing

                TextButton { id: cancel; objectName: "storeCancel"; width: 420; text: Texts.storeSheetCancel; tone: Theme.red }
                TextButton { id: confirm; objectName: "storeConfirm"; width: 420; text: Texts.storeSheetConfirm }
            }
        }
    }
}
