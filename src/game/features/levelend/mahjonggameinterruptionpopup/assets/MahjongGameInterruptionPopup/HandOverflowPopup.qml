import QtQuick
import Wayfarer

PopupFrame {
    id: root
    objectName: "HandOverflowPopup"
    title: Texts.interruptionOverflowTitle
    showSound: "Lose"
    autoClose: false
    // The tutorial leaves no way but the revive only while that costs nothing.
    closable: giveUp.visible || !free.visible
    closeButton.onClicked: view.Next()

    MahjongGameInterruptionHandOverflowPopup {
        id: view
        animator: pages.animator
        lvlPassPercentage: pages.percentage
        hintsView: pages.hints
        gameHand: handCopy.hand
        coinsTopPanel: coins
        priceObject: price
        priceLabel: amount
        freePriceText: free
        adObject: ad
    }
    MahjongGameInterruptionAnalyticsView {}
    MahjongGameInterruptionPopupContinueTutorialComponentView {
        id: tutorial
        enabled: false
        tutorId: "FirstLoseContinue"
        awaitTimeSec: 0.1
        objectsToHide: [giveUp]
    }

    InterruptionPages {
        id: pages
        text: Texts.interruptionOverflowText
        onOpened: tutorial.enabled = true

        InterruptionHand { id: handCopy }
    }

    PlateButton {
        id: revive
        objectName: "revive"
        width: 680
        height: 160
        tone: ad.visible ? Theme.gold : Theme.green
        onClicked: {
            continued.TriggerEvent()
            view.Revive()
        }

        GameTutorialLocation { location: "FirstLoseTutorialContinueButtonPivot" }
        GameTutorialEventTrigger { id: continued; tutorialEvent: "InterruptPopupContinueButtonClicked" }

        Row {
            anchors.centerIn: parent
            height: 100
            spacing: 18

            Icon { id: ad; objectName: "reviveAd"; anchors.verticalCenter: parent.verticalCenter; name: "PlayAd"; size: 90; visible: false }
            TitleLabel { height: parent.height; text: Texts.interruptionPlayOn; size: 66; tone: revive.tone }
            Row {
                id: price
                objectName: "revivePrice"
                height: parent.height
                spacing: 12

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "Coin"; size: 84; visible: amount.visible }
                TitleLabel { id: amount; height: parent.height; size: 66; tone: revive.tone }
                TitleLabel { id: free; height: parent.height; text: Texts.interruptionFree; size: 66; tone: revive.tone; visible: false }
            }
        }
    }

    TextButton {
        id: giveUp
        objectName: "giveUp"
        width: 400
        height: 110
        tone: Theme.red
        text: Texts.interruptionGiveUp
        onClicked: view.Next()
    }

    InterruptionCoins { id: coins; parent: root; visible: false; opacity: root.dim.opacity }
    TutorialLayer { parent: root }
}
