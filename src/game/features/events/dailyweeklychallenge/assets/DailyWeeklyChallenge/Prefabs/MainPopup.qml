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
        items: [day0.item, day1.item, day2.item, day3.item, day4.item, day5.item, day6.item]
        rewardViews: [oneStar.view, twoStars.view, threeStars.view]
        preventClick: blocker
        closeButton: root.closeButton
    }
    // The tutorial points at the day that opened last, and lifts its buttons.
    readonly property var tutorialDay: [day0, day1, day2, day3, day4, day5, day6][view.tutorialDay]
    DailyWeeklyChallengeTutorialPopupComponent {
        tutorialDayButton: root.tutorialDay.startButton.button
        tutorialDayOfflineButton: root.tutorialDay.offlineButton.button
        gameTutorialEventTrigger: played
    }
    DailyWeeklyChallengeTutorialSystemObserver { item: root.tutorialDay.item }
    GameTutorialEventTrigger { id: played; tutorialEvent: "DailyWeeklyPlayButtonClicked" }
    GameTutorialLocation { location: "DailyWeeklyPlayButton"; spawningContainer: root.tutorialDay.tutorialSpot }
    GameTutorialParticipant { participant: "DailyWeeklyPlayButton"; participantTransforms: [root.tutorialDay.buttonArea] }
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
        DwcDay { id: day0; dayIndex: 0 }
        DwcDay { id: day1; dayIndex: 1 }
        DwcDay { id: day2; dayIndex: 2 }
        DwcDay { id: day3; dayIndex: 3 }
        DwcDay { id: day4; dayIndex: 4 }
        DwcDay { id: day5; dayIndex: 5 }
        DwcDay { id: day6; dayIndex: 6 }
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
