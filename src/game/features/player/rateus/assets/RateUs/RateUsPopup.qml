import QtQuick
import Wayfarer

// Asks for a rating: Rate from four stars, "Tell us" below, Later always.
PopupFrame {
    id: root

    readonly property int stars: view.stars

    objectName: "RateUsPopup"
    title: Texts.rateUsTitle
    autoClose: false
    closeButton.onClicked: view.Later()

    RateUsPopupView { id: view; animator: animator }
    Animator { id: animator }

    Inset {
        width: parent.width
        height: 300

        Rays { anchors.centerIn: parent; size: 300 }
        Icon { anchors.centerIn: parent; name: "Heart"; size: 220 }
    }
    Label { width: parent.width; wrap: true; text: Texts.rateUsQuestion }

    Row {
        spacing: 12

        Repeater {
            model: 5

            Pressable {
                required property int index

                objectName: "star" + (index + 1)
                width: 140
                height: 140
                onClicked: view.SetStars(index + 1)

                Icon {
                    anchors.centerIn: parent
                    name: index < root.stars ? "Star" : "StarEmpty"
                    size: 130
                    scale: index < root.stars ? 1.06 : 1
                    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }
                }
            }
        }
    }

    Label {
        width: parent.width
        wrap: true
        size: Theme.smallText
        color: Theme.softInk
        text: root.stars === 0 ? Texts.rateUsPick : root.stars >= 4 ? Texts.rateUsThanks : Texts.rateUsSorry
    }

    TextButton {
        objectName: "rate"
        visible: root.stars >= 4
        text: Texts.rateUsRate
        onClicked: view.RateUs()
    }
    TextButton {
        objectName: "tellUs"
        visible: root.stars > 0 && root.stars < 4
        tone: Theme.blue
        text: Texts.rateUsTellUs
        onClicked: view.TellUs()
    }
    LinkButton { objectName: "later"; text: Texts.rateUsLater; onClicked: view.Later() }
}
