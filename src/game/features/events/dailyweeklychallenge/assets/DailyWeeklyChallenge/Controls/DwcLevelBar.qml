import QtQuick
import Wayfarer

// A day's bar on the level screen: the share of cleared tiles and the three stars at 30, 60 and 100 %. A tap on a star
// shows in a bubble below it what the star pays, dimmed once it is earned.
Item {
    id: root

    required property int dayIndex
    readonly property alias view: view

    objectName: "dwcBar" + dayIndex
    width: 760
    height: 110
    visible: false

    DailyWeeklyChallengeGameProgressView {
        id: view
        dayIndex: root.dayIndex
        progressCounter: bar.label
        textTemplate: Texts.percent
        progressBar: bar.fill
        stars: [star0.picture.star, star1.picture.star, star2.picture.star]
    }

    component BarStar: Item {
        id: barStar

        required property int starIndex
        readonly property alias picture: picture

        width: 70
        height: 70
        z: 5

        DwcStar { id: picture; size: 70 }
        DailyWeeklyChallengeGameViewStar {
            dayIndex: root.dayIndex
            starIndex: barStar.starIndex
            hintRewardsContainer: hintRewards
            hintCollectedRewardsContainer: hintCollectedRewards
            hint: hint
            hintCollected: hintCollected
            emptyStar: emptyButton
            filledStar: passedButton
            activeStar: activeButton
        }
        Pressable { id: emptyButton; objectName: "dwcBarStar" + barStar.starIndex; anchors.fill: parent; visible: picture.looksEmpty }
        Pressable { id: activeButton; objectName: "dwcBarStarEarned" + barStar.starIndex; anchors.fill: parent; visible: picture.looksActive }
        Pressable { id: passedButton; objectName: "dwcBarStarPassed" + barStar.starIndex; anchors.fill: parent; visible: picture.looksPassed }

        SpeechBubble {
            id: hint
            objectName: "dwcBarStarHint" + barStar.starIndex
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 30
            width: 300; height: 150
            tail: "top"
            visible: false
            text: ""
            Row { id: hintRewards; anchors.centerIn: parent; anchors.verticalCenterOffset: 6; height: 100; spacing: 6 }
            Animator { Clip { name: "Close"; when: "Close"; opacity: [1, 0]; duration: 400 } }
        }
        SpeechBubble {
            id: hintCollected
            objectName: "dwcBarStarHintCollected" + barStar.starIndex
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 30
            width: 300; height: 150
            tail: "top"
            visible: false
            text: ""
            Row { id: hintCollectedRewards; anchors.centerIn: parent; anchors.verticalCenterOffset: 6; height: 100; spacing: 6; opacity: 0.6 }
            Animator { Clip { name: "Close"; when: "Close"; opacity: [1, 0]; duration: 400 } }
        }
    }

    ProgressBar { id: bar; y: 40; width: parent.width; height: 56; tone: Theme.gold }
    BarStar { id: star0; starIndex: 0; x: parent.width * 0.3 - width / 2; y: 4 }
    BarStar { id: star1; starIndex: 1; x: parent.width * 0.6 - width / 2; y: 4 }
    BarStar { id: star2; starIndex: 2; x: parent.width - width; y: 4 }
}
