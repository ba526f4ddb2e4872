import QtQuick
import Wayfarer

// One day of the week in the main popup: its name, its stars, and what can be done with it.
Card {
    id: root

    required property int dayIndex
    readonly property alias item: view
    readonly property alias startButton: start
    readonly property alias offlineButton: offline
    readonly property alias buttonArea: buttonArea
    readonly property alias tutorialSpot: tutorialSpot

    objectName: "dwcDay" + dayIndex
    width: 900
    height: 122

    DailyWeeklyChallengeItem {
        id: view
        dayIndex: root.dayIndex
        daysUntilStart: opensIn
        progressView: bar
        buttons: buttons
        itemsStateData: [lockLook, activeLook, doneLook]
        itemStars: [star0, star1, star2]
        replayAdButton: replay.advertising
        startAdButton: startByAd.advertising
    }
    DailyWeeklyChallengeItemButtons {
        id: buttons
        buttonsState: [startState, startByAdState, replayState, offlineState, loadingState]
    }

    component HintStar: Item {
        id: hintStar

        required property int starIndex
        readonly property alias popupStar: popupStar

        width: 58
        height: 58

        DailyWeeklyChallengePopupStar {
            id: popupStar
            dayIndex: root.dayIndex
            starIndex: hintStar.starIndex
            hintRewardsContainer: hintRewards
            hintCollectedRewardsContainer: hintCollectedRewards
            hint: hint
            hintCollected: hintCollected
            emptyStar: emptyButton
            filledStar: filledButton
        }
        Pressable {
            id: emptyButton
            objectName: "dwcStar" + hintStar.starIndex
            anchors.fill: parent
            visible: bar.stars <= hintStar.starIndex
            Icon { anchors.centerIn: parent; name: "StarEmpty"; size: 54 }
        }
        Pressable {
            id: filledButton
            anchors.fill: parent
            visible: bar.stars > hintStar.starIndex
            Icon { anchors.centerIn: parent; name: "Star"; size: 54 }
        }
        SpeechBubble {
            id: hint
            objectName: "dwcStarHint" + hintStar.starIndex
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 300; height: 150
            z: 5
            visible: false
            text: ""
            Row { id: hintRewards; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; height: 100; spacing: 6 }
            Animator { Clip { name: "Close"; when: "Close"; opacity: [1, 0]; duration: 400 } }
        }
        SpeechBubble {
            id: hintCollected
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 300; height: 150
            z: 5
            visible: false
            text: ""
            Row { id: hintCollectedRewards; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; height: 100; spacing: 6; opacity: 0.6 }
            Animator { Clip { name: "Close"; when: "Close"; opacity: [1, 0]; duration: 400 } }
        }
    }

    TitleLabel {
        x: 24; y: 0; width: 170; height: parent.height
        text: Texts.format(Texts.dwcDay, root.dayIndex + 1)
        size: Theme.bodyText
        tone: lockState.shown ? Theme.grey : Theme.blue
        horizontalAlignment: Text.AlignLeft
    }

    // The three looks of the day.
    Item {
        id: lockLook
        objectName: "dwcLocked" + root.dayIndex
        x: 200; width: 420; height: parent.height
        DailyWeeklyChallengePopupItemStateData { id: lockState; itemState: "Lock" }
        Animator {
            id: unlock
            Clip {
                name: "Unlock"; when: "Unlock"; duration: 900
                Keyframes { target: lock; scale: [1, 1.3, 0]; rotation: [0, -15, 20]; opacity: [1, 1, 0] }
                ClipEvent { at: 100; onFired: unlockSound.InvokeEvent() }
            }
        }
        SoundSystemEventComponent { id: unlockSound; eventName: "DwcUnlock" }
        Icon { id: lock; x: 0; anchors.verticalCenter: parent.verticalCenter; name: "Lock"; size: 72 }
        Label { x: 90; y: 6; width: 320; height: 44; text: Texts.dwcOpensIn; size: Theme.smallText; horizontalAlignment: Text.AlignLeft; color: Theme.softInk }
        TimerPlate { id: opensInPlate; x: 90; y: 58; width: 270; height: 50 }
        DailyWeeklyChallengeItemViewTimer {
            id: opensIn
            timerText: opensInPlate.label
            formatTimePoints: [{MinTime: 0, TimerFormatter: "{00:hh}:{00:mm}:{00:ss}"}, {MinTime: 86400, TimerFormatter: Texts.dwcDaysFormat}]
        }
    }
    Item {
        id: activeLook
        objectName: "dwcActive" + root.dayIndex
        x: 200; width: 420; height: parent.height
        visible: false
        DailyWeeklyChallengePopupItemStateData { id: activeState; itemState: "Active" }
        Animator {
            Clip {
                name: "StarWin"; when: "StarWin"; duration: 700
                Keyframes { target: starRow; scale: [1, 1.25, 1]; easing.type: Easing.OutBack }
                ClipEvent { at: 0; onFired: starSound.InvokeEvent() }
            }
        }
        SoundSystemEventComponent { id: starSound; eventName: "DwcStar" }
    }
    Item {
        id: doneLook
        objectName: "dwcDone" + root.dayIndex
        x: 200; width: 420; height: parent.height
        visible: false
        DailyWeeklyChallengePopupItemStateData { itemState: "Done" }
        Icon { x: 330; anchors.verticalCenter: parent.verticalCenter; name: "Check"; size: 70 }
    }

    // Stars and their bar, shared by the open looks.
    Item {
        x: 200; width: 420; height: parent.height
        visible: !lockLook.visible

        ProgressBar {
            id: barFill
            x: 0; y: 72; width: 310; height: 34
            tone: Theme.gold
            DailyWeeklyChallengeGamePopupProgressView { id: bar; progressBar: barFill.fill; readonly property int stars: Math.round(barFill.value * 3) }
        }
        Row {
            id: starRow
            x: 40; y: 8
            spacing: 34
            HintStar { id: star0; starIndex: 0 }
            HintStar { id: star1; starIndex: 1 }
            HintStar { id: star2; starIndex: 2 }
        }
    }

    // The buttons: one shows at a time, while the day can still earn stars. By the look's state, not by whether it is
    // seen: the popup is hidden while its first rasters are made, and those of the day's button were left to the frame
    // that showed it.
    Item {
        id: buttonArea
        x: parent.width - 270; width: 250; height: parent.height
        visible: activeState.shown

        TextButton {
            id: start
            objectName: "dwcPlay" + root.dayIndex
            anchors.centerIn: parent; width: 240; height: 96
            text: Texts.dwcPlay
            visible: false
            onClicked: view.StartClicked()
            DailyWeeklyChallengeItemButtonState { id: startState; buttonState: "Start" }
        }
        AdPlaceButton {
            id: startByAd
            objectName: "dwcPlayAd" + root.dayIndex
            anchors.centerIn: parent; width: 240; height: 96
            place: "dwc_start"
            text: Texts.dwcPlayWithAd
            visible: false
            DailyWeeklyChallengeItemButtonState { id: startByAdState; buttonState: "StartByAd" }
        }
        AdPlaceButton {
            id: replay
            objectName: "dwcReplay" + root.dayIndex
            anchors.centerIn: parent; width: 240; height: 96
            place: "dwc_replay"
            text: Texts.dwcReplay
            visible: false
            DailyWeeklyChallengeItemButtonState { id: replayState; buttonState: "Replay" }
        }
        Pressable {
            id: offline
            objectName: "dwcOffline" + root.dayIndex
            anchors.centerIn: parent; width: 240; height: 80
            visible: false
            DailyWeeklyChallengeItemButtonState { id: offlineState; buttonState: "NoConnection" }
            Pill { anchors.fill: parent; fill: Theme.inset }
            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "Wifi"; size: 40; color: Theme.softInk }
                Label { anchors.verticalCenter: parent.verticalCenter; width: 170; height: 60; text: Texts.dwcNoConnection; size: Theme.tinyText; wrap: true; color: Theme.softInk }
            }
        }
        Item {
            // Where the challenge's tutorial points, when this is the day that opened last.
            id: tutorialSpot
            anchors.centerIn: parent; width: 240; height: 96
        }
        Item {
            id: loading
            objectName: "dwcLoading" + root.dayIndex
            anchors.fill: parent
            visible: false
            DailyWeeklyChallengeItemButtonState { id: loadingState; buttonState: "Loading" }
            Spinner { anchors.centerIn: parent; size: 70 }
        }
    }
}
