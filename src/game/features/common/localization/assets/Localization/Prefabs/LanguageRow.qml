import QtQuick
import Wayfarer

// A language under its own name, so that its speakers find it whatever is selected.
Item {
    id: root

    property string language: "English"
    property string ownName

    objectName: "language" + language
    implicitHeight: 170

    ToggleBehaviour { id: behaviour }
    SoundSystemUIButton { eventName: "Toggle" }
    LocalizationItem { language: root.language; toggle: behaviour; additionalToggleViews: [check] }

    Card {
        id: card
        anchors.fill: parent
        tone: behaviour.isOn ? Theme.gold : Theme.cream
        scale: behaviour.pressed ? 0.96 : 1

        Behavior on scale {
            NumberAnimation { duration: 130; easing.type: Easing.OutBack }
        }

        Item {
            width: parent.width
            height: card.faceHeight

            Picture {
                id: flag
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 135
                height: 90
                radius: 16
                source: "Localization/Flags/" + root.language
            }

            Label {
                anchors.left: flag.right
                anchors.leftMargin: 36
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.largeText
                text: root.ownName
            }

            Icon {
                id: check
                objectName: "selected" + root.language
                anchors.right: parent.right
                anchors.rightMargin: 36
                anchors.verticalCenter: parent.verticalCenter
                name: "Check"
                size: 96
            }
        }
    }
}
