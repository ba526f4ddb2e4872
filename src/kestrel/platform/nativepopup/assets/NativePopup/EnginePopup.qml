import QtQuick
import Wayfarer

PopupFrame {
    id: root

    closable: false

    NativePopupEngineView {
        id: view
        titleLabel: root.titleLabel
        messageLabel: message
        buttons: [first, second, third]
        buttonLabels: [first.label, second.label, third.label]
    }

    Label {
        id: message

        // What the frame and the buttons take of the panel's height.
        readonly property real surroundings: parent.y + root.spacing + answers.height + 88
        readonly property real fitted: Math.min(Math.max(implicitHeight, 150), root.height - 260 - surroundings)

        objectName: "dialogMessage"
        width: parent.width
        height: view.panelHeight > 0 ? Math.max(view.panelHeight - surroundings, 120) : fitted
        wrap: true
        rich: true
    }

    Stack {
        id: answers
        width: parent.width
        spacing: 22

        TextButton { id: first; objectName: "dialogButton0"; width: 660; height: 140 }
        TextButton { id: second; objectName: "dialogButton1"; width: 660; height: 140; tone: Theme.blue }
        TextButton { id: third; objectName: "dialogButton2"; width: 660; height: 140; tone: Theme.blue }
    }
}
