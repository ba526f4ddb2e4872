import QtQuick
import Wayfarer

// The store's review of the game: five stars, and a plain word that nothing is posted.
Item {
    id: root

    objectName: "reviewSheet"
    anchors.fill: parent

    ReviewSheetView { id: view; submitButton: submit; notNowButton: notNow }

    Dimmer {
        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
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
            text: Texts.storeReviewTitle
            tone: Theme.purple
            maximumWidth: parent.width - 200
        }

        Stack {
            id: stack
            x: 64
            y: 116
            width: parent.width - 128

            Label { width: parent.width; wrap: true; text: Texts.storeReviewQuestion }

            Row {
                spacing: 12

                Repeater {
                    model: 5

                    Pressable {
                        required property int index

                        objectName: "reviewStar" + (index + 1)
                        width: 130
                        height: 130
                        onClicked: view.SetStars(index + 1)

                        Icon { anchors.centerIn: parent; name: index < view.stars ? "Star" : "StarEmpty"; size: 120 }
                    }
                }
            }

            Label { width: parent.width; wrap: true; size: Theme.smallText; color: Theme.softInk; text: Texts.storeReviewSimulated }

            Row {
                spacing: Theme.spacing

                TextButton { id: notNow; objectName: "reviewNotNow"; width: 420; text: Texts.storeReviewNotNow; tone: Theme.grey }
                TextButton { id: submit; objectName: "reviewSubmit"; width: 420; text: Texts.storeReviewSubmit; interactable: view.stars > 0 }
            }
        }
    }
}
