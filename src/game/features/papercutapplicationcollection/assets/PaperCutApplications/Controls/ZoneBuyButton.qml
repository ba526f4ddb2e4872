import QtQuick
import Wayfarer

// The buy button of a zone: the price in stars, and whether the step lays a piece or paints.
PlateButton {
    id: root

    readonly property alias panel: view

    width: 200
    height: 104
    tone: Theme.gold
    scale: 0.3
    opacity: 0
    interactable: opacity > 0.5

    PaperCutApplicationBuyPanel { id: view; animator: animator; buttonBuyActive: upgrade; addTitle: addIcon; colorTitle: colorIcon }
    PaperCutApplicationUpgradeButton { id: upgrade; button: root; priceLabel: price }
    Animator {
        id: animator
        Clip { when: "IsShown"; target: root; scale: 1; opacity: 1; duration: 250; easing.type: Easing.OutBack }
        Clip { when: "!IsShown"; target: root; scale: 0.3; opacity: 0; duration: 180 }
    }

    Row {
        anchors.centerIn: parent
        spacing: 4

        Item {
            width: 48
            height: 48
            anchors.verticalCenter: parent.verticalCenter

            Icon { id: addIcon; anchors.fill: parent; name: "Plus" }
            Icon { id: colorIcon; anchors.fill: parent; name: "Pencil"; visible: false }
        }
        TitleLabel { id: price; width: 64; height: 64; size: Theme.largeText; tone: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        Icon { name: "Star"; size: 54; anchors.verticalCenter: parent.verticalCenter }
    }
}
