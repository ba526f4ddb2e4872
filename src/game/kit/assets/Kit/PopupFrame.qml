import QtQuick
import Wayfarer

// The usual popup: a dimmer, and a panel with a title and a close button. Its children are
// stacked and centred, and the panel grows with them.
PopupBase {
    id: root

    default property alias content: stack.data
    property alias title: titlePlate.text
    readonly property alias titleLabel: titlePlate.label
    property alias tone: titlePlate.tone
    property bool closable: true
    // Off for a view that decides for itself what its close button does.
    property bool autoClose: true
    readonly property alias closeButton: cross
    readonly property alias dim: dimmer
    readonly property alias panel: board
    property real panelWidth: 930
    property alias spacing: stack.spacing
    readonly property alias contentWidth: stack.width

    backdrop: dimmer
    body: board

    Dimmer { id: dimmer }

    Item {
        id: board
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 20
        width: root.panelWidth
        height: stack.y + stack.height + 88

        ClickBlocker {}

        Panel { anchors.fill: parent }

        Stack {
            id: stack
            x: 60
            y: root.title !== "" ? 126 : 72
            width: parent.width - 120
        }

        TitlePlate {
            id: titlePlate
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            visible: text !== ""
            // Without a cross, a long title takes the room the cross would have had.
            maximumWidth: parent.width - (root.closable ? 310 : 200)
        }

        CloseButton {
            id: cross
            x: parent.width - width + 24
            y: -34
            visible: root.closable
            onClicked: if (root.autoClose) root.close()
        }
    }
}
