import QtQuick
import Wayfarer

// The buy button of a zone: the price in stars, and whether the step lays a piece or paints.
PlateButton {
    id: root

    readonly property alias panel: view
    // The tutorial points at the first zone's button.
    property bool isFirst: false

    width: 200
    height: 104
    tone: Theme.gold
    scale: 0.3
    opacity: 0
    // Out of play as soon as it starts to hide, so that a quick second tap buys nothing more.
    interactable: animator.parameters.IsShown ?? false
    spamFree: true

    PaperCutApplicationBuyPanel { id: view; animator: animator; buttonBuyActive: upgrade; addTitle: addIcon; colorTitle: colorIcon }
    PaperCutApplicationUpgradeButton { id: upgrade; button: root; priceLabel: price }
    Item {
        anchors.fill: parent
        visible: root.isFirst

        GameTutorialLocation { location: "AppliquePaperCutBuyButton" }
    }
    GameTutorialEventTrigger { id: bought; tutorialEvent: "LobbyPaperCutBuyButtonClicked" }
    onClicked: bought.TriggerEvent()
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
