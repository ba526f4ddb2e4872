import QtQuick
import Wayfarer

// The week: its seven days, its three week rewards and the time until it restarts.
PopupFrame {
    id: root

    objectName: "DwcPopup"
    title: Texts.dwcTitle
    panelWidth: 1000
    spacing: 12
    autoClose: false
    closeButton.objectName: "dwcClose"
    closeButton.onClicked: view.ClosePopupToLobby()

    DailyWeeklyChallengePopupView {
        id: view
        animator: show
        daysUntilRestartTimer: restart
        freeGameTimer: freeGames
        items: root.madeDays < dayList.count ? [] : [...Array(dayList.count).keys()].map(day => dayList.itemAt(day).item)
        rewardViews: [oneStar.view, twoStars.view, threeStars.view]
        preventClick: blocker
        closeButton: root.closeButton
    }
    // The tutorial points at the day that opened last, and lifts its buttons.
    // The days, once all are made.
    property int madeDays: 0
    readonly property var tutorialDay: madeDays < dayList.count ? null : dayList.itemAt(view.tutorialDay)
    DailyWeeklyChallengeTutorialPopupComponent {
        tutorialDayButton: root.tutorialDay?.startButton.button ?? null
        tutorialDayOfflineButton: root.tutorialDay?.offlineButton.button ?? null
        gameTutorialEventTrigger: played
    }
    DailyWeeklyChallengeTutorialSystemObserver { item: root.tutorialDay?.item ?? null }
    GameTutorialEventTrigger { id: played; tutorialEvent: "DailyWeeklyPlayButtonClicked" }
    GameTutorialLocation { location: "DailyWeeklyPlayButton"; spawningContainer: root.tutorialDay?.tutorialSpot ?? null }
    GameTutorialParticipant { participant: "DailyWeeklyPlayButton"; participantTransforms: root.tutorialDay ? [root.tutorialDay.buttonArea] : [] }
    SoundSystemAssetLoadComponent { assetKey: "Sounds/DailyWeeklyChallengeSoundsAsset" }

    Animator {
        id: show
        Clip {
            name: "Show"; when: "Show"; duration: 500
            Keyframes { target: days; opacity: [0, 1]; shiftY: [40, 0]; easing.type: Easing.OutCubic }
        }
    }

    Row {
        height: 62
        spacing: 16
        Label { anchors.verticalCenter: parent.verticalCenter; width: 330; height: 50; text: Texts.dwcWeekEndsIn; size: Theme.smallText; horizontalAlignment: Text.AlignRight }
        TimerPlate { id: restartPlate; objectName: "dwcWeekTimer"; width: 320; height: 56 }
        DailyWeeklyChallengeItemViewTimer {
            id: restart
            timerText: restartPlate.label
            formatTimePoints: [{MinTime: 0, TimerFormatter: "{00:hh}:{00:mm}:{00:ss}"}, {MinTime: 86400, TimerFormatter: Texts.dwcDaysFormat}]
        }
    }
    Row {
        id: freeGamesRow
        height: freeGames.visible ? 56 : 0
        spacing: 16
        visible: freeGamesHolder.visible
        Item {
            id: freeGamesHolder
            width: 700; height: 56
            DailyWeeklyChallengeItemViewTimer { id: freeGames; timerText: freeGamesPlate.label; formatTimePoints: [{MinTime: 0, TimerFormatter: "{00:hh}:{00:mm}:{00:ss}"}, {MinTime: 86400, TimerFormatter: Texts.dwcDaysFormat}] }
            Icon { x: 0; anchors.verticalCenter: parent.verticalCenter; name: "NoAds"; size: 56 }
            Label { x: 66; anchors.verticalCenter: parent.verticalCenter; width: 320; height: 48; text: Texts.dwcFreeGames; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft }
            TimerPlate { id: freeGamesPlate; x: 400; width: 290; height: 52 }
        }
    }

    Column {
        id: days
        spacing: 8
        // Each day is made in a step of its own, where frames are shared: the popup was one step of 8 to 10 ms.
        Repeater {
            id: dayList
            model: 7
            onItemAdded: ++root.madeDays
            DwcDay { required property int index; dayIndex: index }
        }
    }

    TitleLabel { width: parent.width; height: 56; text: Texts.dwcWeekRewards; size: Theme.bodyText; tone: Theme.blue }
    Row {
        spacing: 14
        DwcWeekReward { id: oneStar; rewardType: "OneStar"; caption: Texts.dwcWeekRewardOne; flights: flights.container }
        DwcWeekReward { id: twoStars; rewardType: "TwoStars"; caption: Texts.dwcWeekRewardTwo; flights: flights.container }
        DwcWeekReward { id: threeStars; rewardType: "ThreeStars"; caption: Texts.dwcWeekRewardThree; flights: flights.container }
    }

    Item {
        id: blocker
        parent: root
        anchors.fill: parent
        visible: false
        ClickBlocker {}
    }
    RewardFlightLayer { id: flights; parent: root }
    TutorialLayer { parent: root }
}
