import QtQuick
import Wayfarer

// A time-out, a full hand or a wish to leave: first the revive, then what giving up costs.
PopupFrame {
    id: root

    // 0: the revive or the leave question; 1: the stars' rewards.
    property int page: 0
    // "time", "hand" or "quit", as the view is set up: before the popup shows, so that its first rasters are its look's.
    readonly property string variant: view.variant
    // The copy of the hand comes as the popup opens, when its tiles are made.
    property bool handShown: false

    objectName: "DwcInterruptionPopup"
    title: page === 1 ? Texts.dwcEndTitle : variant === "time" ? Texts.dwcTimeOutTitle : variant === "hand" ? Texts.dwcOverflowTitle : Texts.dwcLeaveTitle
    showSound: "Lose"
    autoClose: false
    closeButton.objectName: "dwcInterruptionClose"
    closeButton.onClicked: view.CloseClick()

    DailyWeeklyChallengeInterruption {
        id: view
        endViewPopup: endView
        coinsTopPanelObject: coins
        handObject: handCopy.hand
        priceLabels: [price]
        priceLabelFormats: ["{0}"]
        timerLabel: addedTime
        timerLabelFormat: "+{0} s"
        fieldProgressObject: progress
        fieldProgressLeftText: progressText
        fieldProgressTextLeftTemplate: Texts.dwcProgressLeft
        animator: pages
    }
    MahjongGameInterruptionAnalyticsView {}
    DailyWeeklyChallengeInterruptionEndView {
        id: endView
        rewardsContainer: rewards
        adButton: tryAgain.advertising
        hasRewardsButtonText: collectText
        noRewardsButtonText: noThanksText
        rewardAnimationContainer: flights.container
        buttonsContainer: endButtons
    }

    Animator {
        id: pages
        Clip { name: "TimerOpen"; when: "TimerOpen"; duration: 1 }
        Clip { name: "FailOpen"; when: "FailOpen"; duration: 1; onEntered: root.handShown = true }
        Clip { name: "QuitOpen"; when: "QuitOpen"; duration: 1 }
        Clip {
            name: "NextView"; when: "NextView"; duration: 350
            onEntered: root.page = 1
            Keyframes { target: rewards; scale: [0.6, 1.1, 1]; easing.type: Easing.OutBack }
        }
        Clip { name: "NextNoBoostersView"; when: "NextNoBoostersView"; duration: 1; onEntered: root.page = 1 }
    }

    // The first page.
    Label {
        width: parent.width; wrap: true; visible: root.page === 0
        text: root.variant === "time" ? Texts.dwcTimeOutText : root.variant === "hand" ? Texts.dwcOverflowText : Texts.dwcLeaveText
    }
    Inset {
        width: parent.width; height: 300
        visible: root.page === 0 && root.variant === "time"
        Rays { anchors.centerIn: parent; size: 280 }
        Icon { anchors.centerIn: parent; anchors.horizontalCenterOffset: -110; name: "Hourglass"; size: 180 }
        TitleLabel { id: addedTime; objectName: "dwcAddedTime"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 110; width: 260; height: 140; size: Theme.hugeText; tone: Theme.blue }
    }
    Inset {
        width: parent.width; height: 420
        visible: root.page === 0 && root.handShown
        InterruptionHand { id: handCopy }
    }
    Pill {
        id: progress
        objectName: "dwcProgressLeft"
        width: parent.width; height: 80
        fill: Theme.inset
        visible: false
        Label { id: progressText; anchors.fill: parent; anchors.margins: 8; size: Theme.smallText; color: Theme.bad }
    }
    Row {
        spacing: 16
        visible: root.page === 0 && root.variant !== "quit"
        Repeater {
            model: 3
            DwcInterruptionStar { required property int index; starIndex: index + 1 }
        }
    }
    PlateButton {
        id: revive
        objectName: "dwcRevive"
        width: 680; height: 150
        visible: root.page === 0 && root.variant !== "quit"
        tone: Theme.green
        onClicked: view.Revive()
        Row {
            anchors.centerIn: parent
            height: 100
            spacing: 18
            TitleLabel { height: parent.height; text: Texts.dwcPlayOn; size: 64; tone: revive.tone }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "Coin"; size: 80 }
            TitleLabel { id: price; objectName: "dwcRevivePrice"; height: parent.height; size: 64; tone: revive.tone }
        }
    }
    TextButton {
        objectName: "dwcPlayOn"
        width: 520; height: 140
        visible: root.page === 0 && root.variant === "quit"
        text: Texts.dwcPlayOn
        onClicked: view.CloseClick()
    }
    TextButton {
        objectName: "dwcGiveUp"
        width: 400; height: 110
        visible: root.page === 0
        tone: Theme.red
        text: Texts.dwcGiveUp
        onClicked: view.Next()
    }

    // The second page.
    Label {
        width: parent.width; wrap: true; visible: root.page === 1
        text: collectText.visible ? Texts.dwcEndRewards : Texts.dwcEndNoRewards
    }
    Inset {
        width: parent.width; height: 260
        visible: root.page === 1 && collectText.visible
        Row { id: rewards; anchors.centerIn: parent; height: 220; spacing: 12 }
    }
    Column {
        id: endButtons
        spacing: 20
        visible: root.page === 1
        AdPlaceButton { id: tryAgain; objectName: "dwcTryAgain"; width: 560; height: 140; place: "dwc_restart"; text: Texts.dwcTryAgain }
        PlateButton {
            id: decline
            objectName: "dwcDecline"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440; height: 110
            tone: collectText.visible ? Theme.green : Theme.grey
            onClicked: {
                endView.ClickToCollectRewards()
                endView.ClickIgnoreAd()
            }
            TitleLabel { id: collectText; anchors.centerIn: parent; height: 80; text: Texts.dwcCollect; size: 56; tone: decline.tone }
            TitleLabel { id: noThanksText; anchors.centerIn: parent; height: 80; text: Texts.dwcNoThanks; size: 56; tone: decline.tone; visible: false }
        }
    }

    InterruptionCoins { id: coins; parent: root; visible: false; opacity: root.dim.opacity }
    RewardFlightLayer { id: flights; parent: root }
}
