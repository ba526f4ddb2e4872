import QtQuick
import Wayfarer

// The day's film show: every rewarded ad moves the bar on, and each chest opens at its mark.
PopupFrame {
    id: root

    objectName: "AdsDailyProgressPopup"
    title: Texts.adsDailyProgressTitle
    tone: Theme.purple

    // Where the shipped chests' counts of ads (1, 3, 5 and 8) lie on the bar.
    readonly property var marks: [0.13, 0.38, 0.63, 1]
    // The bar's fill after each number of ads.
    readonly property var steps: [0, 0.13, 0.25, 0.38, 0.5, 0.63, 0.75, 0.88, 1]

    // One chest: locked, ready to claim, or claimed.
    component Chest: Card {
        id: chest

        required property int number
        property int phase: 0

        width: (root.contentWidth - 3 * 18) / 4
        height: 330

        AdsDailyProgressRewardView {
            chestNumber: chest.number
            coinsIconPrefix: chest.number < 2 ? "Small" : "Big"
            rewardCoinsContainer: coins
            rewardBoosterContainer: boosters
            animator: chestAnimator
            claimButton: claim
        }
        Animator {
            id: chestAnimator
            Clip { name: "Complete"; duration: 360; Keyframes { property: "phase"; values: [1, 1] } Keyframes { target: box; scale: [1, 1.2, 1] } }
            Clip { name: "Collect"; duration: 420; Keyframes { property: "phase"; values: [2, 2] } Keyframes { target: box; scale: [1.2, 0.9, 1] } SoundSystemAnimatorComponent { eventName: "Reward" } }
            Clip { name: "Done"; duration: 1; Keyframes { property: "phase"; values: [2, 2] } }
            Clip { name: "Default"; duration: 1; Keyframes { property: "phase"; values: [0, 0] } }
        }

        Icon {
            id: box
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            size: 120
            name: ["ChestBlue", "Chest", "ChestPurple", "ChestRed"][chest.number] + (chest.phase === 2 ? "Open" : "")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 118
            height: 132

            Row { id: coins; height: 132 }
            Row { id: boosters; height: 132 }
        }
        TextButton {
            id: claim
            objectName: "AdsDailyProgressClaim" + chest.number
            anchors.horizontalCenter: parent.horizontalCenter
            y: 246
            width: parent.width - 20
            height: 74
            text: Texts.adsDailyProgressClaim
            visible: chest.phase === 1
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            size: 70
            name: chest.phase === 2 ? "Check" : "Lock"
            visible: chest.phase !== 1
        }
    }

    AdsDailyProgressMainView {
        id: view
        closeButton: root.closeButton
        timeText: timer.label
        dailyLimitText: limitText
        rewardContainer: adRewards
        plus: plusSign
        buttonAnimator: adAnimator
        transformRebuilderView: rebuilder
        advertisingButton: watch.advertising
        rewardLoader: loader
    }
    AdsDailyProgressViewAnalytics { adsDailyProgressMainView: view }

    Component {
        id: plusSign
        Icon { name: "Plus"; size: 60; color: Theme.ink }
    }

    Label { width: parent.width; wrap: true; text: Texts.adsDailyProgressHint }

    Inset {
        width: parent.width
        height: 150

        AdsDailyProgressProgressBarView {
            progressBar: bar
            stepCounts: root.steps
            progressBarVfx: spark
            // The marker rides on the end of the fill.
            vfxStepCounts: root.steps.map(step => bar.x + step * bar.width - spark.width / 2)
            adsTargetProgressView: [mark0.label, mark1.label, mark2.label, mark3.label]
            animationSpeed: 0.4
        }

        ProgressBar {
            id: bar
            objectName: "AdsDailyProgressBar"
            x: 40; y: 30
            width: parent.width - 80
            height: 56
            tone: Theme.purple
        }
        Icon { id: spark; objectName: "AdsDailyProgressMarker"; x: bar.x - width / 2; y: 34; size: 48; name: "Sparkle" }
        // The marks that the bar's view writes, one to a chest.
        Badge { id: mark0; x: bar.x + bar.width * root.marks[0] - width / 2; y: 84; size: 56; tone: Theme.purple }
        Badge { id: mark1; x: bar.x + bar.width * root.marks[1] - width / 2; y: 84; size: 56; tone: Theme.purple }
        Badge { id: mark2; x: bar.x + bar.width * root.marks[2] - width / 2; y: 84; size: 56; tone: Theme.purple }
        Badge { id: mark3; x: bar.x + bar.width * root.marks[3] - width / 2; y: 84; size: 56; tone: Theme.purple }
    }

    Row {
        spacing: 18
        Chest { number: 0 }
        Chest { number: 1 }
        Chest { number: 2 }
        Chest { number: 3 }
    }

    Inset {
        width: parent.width
        height: 250

        Animator {
            id: adAnimator
            Clip { name: "Idle"; duration: 1; Keyframes { target: watch; property: "opacity"; values: [1, 1] } Keyframes { target: spent; property: "opacity"; values: [0, 0] } }
            Clip { name: "Done"; duration: 1; Keyframes { target: watch; property: "opacity"; values: [0, 0] } Keyframes { target: spent; property: "opacity"; values: [1, 1] } }
            Clip { name: "Collect"; duration: 300; Keyframes { target: watch; property: "opacity"; values: [1, 0] } Keyframes { target: spent; property: "opacity"; values: [0, 1] } }
        }

        Row {
            id: adRewards
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            height: 165
            spacing: 4

            RectRebuilderView { id: rebuilder }
        }
        Spinner { id: loader; x: 90; anchors.verticalCenter: parent.verticalCenter; size: 90; visible: false }

        AdPlaceButton {
            id: watch
            objectName: "AdsDailyProgressWatch"
            x: parent.width - width - 30; y: 30
            width: 400; height: 130
            place: "ads_panel_daily_progr"
            text: Texts.adsDailyProgressWatch
            visible: opacity > 0

            RewardAnimationAdsComponent { advertisingButton: watch }
        }
        Label {
            id: spent
            x: watch.x; y: 40
            width: watch.width
            wrap: true
            opacity: 0
            text: Texts.adsDailyProgressNoMoreAds
        }
        Label {
            x: watch.x; y: 172
            width: watch.width
            size: Theme.smallText

            LocalizationTextView { id: limitText; localizationId: "adsDailyProgressAdsLeft" }
        }
    }

    TimerPlate { id: timer; width: 420; height: 80 }
}
