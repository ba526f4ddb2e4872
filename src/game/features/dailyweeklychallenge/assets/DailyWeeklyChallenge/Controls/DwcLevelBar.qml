import QtQuick
import Wayfarer

// A day's bar on the level screen: the share of cleared tiles and the three stars at 30, 60 and 100 %.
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
        textTemplate: "{0}%"
        progressBar: bar.fill
        stars: [star0.star, star1.star, star2.star]
    }

    ProgressBar { id: bar; y: 40; width: parent.width; height: 56; tone: Theme.gold }
    DwcStar { id: star0; x: parent.width * 0.3 - size / 2; y: 4; size: 70 }
    DwcStar { id: star1; x: parent.width * 0.6 - size / 2; y: 4; size: 70 }
    DwcStar { id: star2; x: parent.width - size; y: 4; size: 70 }
}
