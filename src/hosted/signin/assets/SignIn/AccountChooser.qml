import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "signInSheet"
    title: Texts.signInSheetTitle
    tone: Theme.purple
    closable: false
    spacing: 20

    AccountChooserSheetView { id: view; cancelButton: cancel; failButton: fail }

    Label {
        width: parent.width
        size: Theme.largeText
        text: Texts.format(Texts.signInSheetChoose, view.network)
    }

    Repeater {
        model: view.accounts

        Pressable {
            required property var modelData

            objectName: "signInAccount" + modelData.number
            width: root.contentWidth
            height: 150
            onClicked: view.Choose(modelData.number)

            Card { anchors.fill: parent }
            Picture {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 112
                height: 112
                radius: 56
                source: modelData.picture
            }
            Label {
                x: 164; y: 22; width: parent.width - x - 30; height: 56
                horizontalAlignment: Text.AlignLeft
                text: modelData.name
            }
            Label {
                x: 164; y: 80; width: parent.width - x - 30; height: 44
                horizontalAlignment: Text.AlignLeft
                size: Theme.smallText
                color: Theme.softInk
                text: modelData.email
            }
        }
    }

    Label { width: parent.width; wrap: true; size: Theme.smallText; text: Texts.signInSheetSimulated }

    Row {
        spacing: Theme.spacing

        TextButton { id: cancel; objectName: "signInCancel"; width: 390; height: 130; text: Texts.signInSheetCancel; tone: Theme.blue }
        TextButton { id: fail; objectName: "signInFail"; width: 390; height: 130; text: Texts.signInSheetFail; tone: Theme.red }
    }
}
