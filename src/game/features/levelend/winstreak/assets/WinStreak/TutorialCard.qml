import QtQuick
import Wayfarer

TutorialElement {
    anchors.fill: parent
    body: card

    WinStreakLadderView { id: ladder }

    Panel {
        id: card
        objectName: "winStreakTutorial"
        anchors.centerIn: parent
        width: 960
        height: content.height + 190

        TitlePlate {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            text: Texts.winStreakTutorialTitle
        }

        Column {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 860
            spacing: Theme.spacing

            Label { width: parent.width; wrap: true; text: Texts.winStreakTutorialRule }

            Inset {
                width: parent.width
                height: 290

                Row {
                    anchors.centerIn: parent
                    scale: Math.min(1, (parent.width - 40) / width)

                    Repeater {
                        model: ladder.multipliers

                        WinStreakFlame {
                            required property int index
                            required property string modelData

                            y: 184 - size
                            size: 144 + 40 * index / Math.max(ladder.multipliers.length - 1, 1)
                            label.text: modelData
                        }
                    }
                }
            }

            Label { width: parent.width; wrap: true; size: Theme.smallText; color: Theme.softInk; text: Texts.winStreakTutorialLoss }
            // Inside the card, so that it covers nothing of the board.
            TutorialContinueLabel { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
