import QtQuick
import Wayfarer

// One run: the pot, the time, the field shrinking around the player, and the levels to go.
Item {
    id: root

    readonly property alias view: progress
    // The lobby's popup and the win popup start the next level; the popup before a retry does not.
    property bool hasPlay: true
    property string playText: Texts.coinsRushPlay
    // Levels won: the "Step" of the idle panel is the next level's, and a won step's replay adds its own.
    property int wonBonus: 0
    readonly property int won: Math.max(0, (animator.parameters.Step ?? 1) - 1 + wonBonus)

    objectName: "coinsRushProgress"
    implicitWidth: 860
    implicitHeight: 960

    CoinsRushProgressView {
        id: progress
        animator: animator
        closeButton: close
        closeTime: 0.25
        animationDelayTime: 1.2
        animationWinDelayTime: 1.6
        continueButton: continueButton
        infoButton: info
        prizeText: prize
        timeText: timer.label
        stepsText: steps
        lastChance: lastChance
        timerBackground: timer
        timerBackgroundSize: [300, 300]
        playersView: players
        beatNLevelsText: beatLevels
        beatNLevelText: beatLevel
        tapToStart: tapToStart
        letsStartHint: letsStart
        userIcons: user.item
        opponentsIcons: [f1.item, f2.item, f3.item, f4.item, f5.item, f6.item, f7.item, f8.item, f9.item, f10.item, f11.item, f12.item]
        opponentsSteps: [1, 2, 3]
        opponentsCounts: [8, 4, 2]
    }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; target: root; opacity: [0, 1]; duration: 200 }
        Clip { name: "Hide"; target: root; opacity: [1, 0]; duration: 240 }
        Clip { name: "Start"; layer: 1; target: user; scale: [1, 1.12, 1]; duration: 500 }
        Clip { name: "Win"; layer: 1; target: user; scale: [1, 1.2, 1]; duration: 600; ClipEvent { at: 100; onFired: { root.wonBonus = 1; confetti.play() } } }
        Clip { name: "SumoWin"; layer: 2; target: ring; rotation: [0, 6, 0]; duration: 600 }
        Clip { name: "Lose"; layer: 1; target: user; shiftX: [0, 14, -14, 10, 0]; duration: 500 }
        Clip { name: "SumoLose"; layer: 2; target: ring; scale: [1, 0.97, 1]; duration: 500 }
        Clip { name: "Tutorial"; layer: 1; target: user; scale: [1, 1.08, 1]; duration: 400 }
    }

    Row {
        x: 20; y: 8; height: 84
        spacing: 12
        Icon { name: "Coins3"; size: 84 }
        TitleLabel { id: prize; objectName: "coinsRushPot"; width: 260; height: 84; size: Theme.largeText; tone: Theme.gold; horizontalAlignment: Text.AlignLeft }
    }

    TimerPlate { id: timer; objectName: "coinsRushTime"; x: parent.width - 300 - 110; y: 16; width: 300; height: 68 }
    TimerPlate {
        id: lastChance
        objectName: "coinsRushLastChance"
        x: timer.x; y: timer.y; width: 300; height: timer.height
        visible: false
        fill: Theme.red.bottom
        text: Texts.coinsRushLastChance
    }
    CloseButton { id: close; objectName: "close"; x: parent.width - 92; y: 0 }

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104; width: 260; height: 66
        fill: Theme.ink
        Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "Person"; size: 46 }
        Label { id: playersLabel; objectName: "coinsRushPlayers"; x: 66; width: parent.width - 84; height: parent.height; color: Theme.white; size: Theme.bodyText }
        CoinsRushProgressViewPlayersCountView { id: players; playersText: playersLabel; preActivationTime: 0.4; animationUpdateTimeSec: 0.1; animationTimeSec: 1.0 }
    }

    Item {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176; width: 600; height: 520
        GameTutorialLocation { location: "CoinsRushFirst" }
        GameTutorialParticipant { participant: "CoinsRushFirst" }

        Rays { anchors.centerIn: parent; size: 480 }
        CoinsRushFacePair { id: user; anchors.centerIn: parent; width: 190; height: 190 }

        function px(i) { return width / 2 + Math.cos(i / 12 * 2 * Math.PI - Math.PI / 2) * 232 - 56 }
        function py(i) { return height / 2 + Math.sin(i / 12 * 2 * Math.PI - Math.PI / 2) * 202 - 56 }

        CoinsRushFacePair { id: f1; memberId: 1; x: ring.px(0); y: ring.py(0) }
        CoinsRushFacePair { id: f2; memberId: 2; x: ring.px(1); y: ring.py(1) }
        CoinsRushFacePair { id: f3; memberId: 3; x: ring.px(2); y: ring.py(2) }
        CoinsRushFacePair { id: f4; memberId: 4; x: ring.px(3); y: ring.py(3) }
        CoinsRushFacePair { id: f5; memberId: 5; x: ring.px(4); y: ring.py(4) }
        CoinsRushFacePair { id: f6; memberId: 6; x: ring.px(5); y: ring.py(5) }
        CoinsRushFacePair { id: f7; memberId: 7; x: ring.px(6); y: ring.py(6) }
        CoinsRushFacePair { id: f8; memberId: 8; x: ring.px(7); y: ring.py(7) }
        CoinsRushFacePair { id: f9; memberId: 9; x: ring.px(8); y: ring.py(8) }
        CoinsRushFacePair { id: f10; memberId: 10; x: ring.px(9); y: ring.py(9) }
        CoinsRushFacePair { id: f11; memberId: 11; x: ring.px(10); y: ring.py(10) }
        CoinsRushFacePair { id: f12; memberId: 12; x: ring.px(11); y: ring.py(11) }

        Confetti { id: confetti; autoPlay: false; anchors.centerIn: parent }
    }

    Row {
        id: stepDots
        anchors.horizontalCenter: parent.horizontalCenter
        y: 700; height: 52
        spacing: 14
        GameTutorialLocation { location: "CoinsRushSecond" }
        GameTutorialParticipant { participant: "CoinsRushSecond" }
        Label { id: steps; objectName: "coinsRushSteps"; width: 110; height: 52; size: Theme.bodyText; bold: true }
        Repeater {
            model: 3
            Icon { name: root.won > index ? "Star" : "StarEmpty"; size: 52 }
        }
    }

    Item {
        y: 756; width: parent.width; height: 46
        Label { objectName: "coinsRushBeatLevels"; anchors.fill: parent; LocalizationTextView { id: beatLevels; localizationId: "coinsRushBeatLevels" } }
        Label { objectName: "coinsRushBeatLevel"; anchors.fill: parent; visible: false; LocalizationTextView { id: beatLevel; localizationId: "coinsRushBeatLevel" } }
        Label { id: tapToStart; objectName: "coinsRushTapToStart"; anchors.fill: parent; visible: false; text: Texts.coinsRushTapToStart }
        Label { id: letsStart; y: 44; width: parent.width; height: 40; opacity: 0; size: Theme.smallText; text: Texts.coinsRushLetsStart }
    }

    IconButton { id: info; objectName: "coinsRushInfo"; x: 20; y: parent.height - 110; size: 104; icon: "Info"; tone: Theme.blue }
    TextButton {
        objectName: "coinsRushPlay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 116; width: 340; height: 116
        visible: root.hasPlay
        text: root.playText
        GameTutorialLocation { location: "CoinsRushThird" }
        GameTutorialParticipant { participant: "CoinsRushThird" }
        onClicked: progress.PlayButtonClicked()
    }
    TextButton {
        id: continueButton
        objectName: "coinsRushContinue"
        x: root.hasPlay ? parent.width - 230 : (parent.width - width) / 2
        y: parent.height - 110; width: root.hasPlay ? 210 : 340; height: 104
        tone: Theme.blue
        text: Texts.coinsRushContinue
    }
}
