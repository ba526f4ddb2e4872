import QtQuick
import Wayfarer

// The challenge's screen "GameDailyWeekly": the board screen's own controls, which follow the challenge's levels here,
// with the challenge's tall board, its countdown, its bars and its exit.
Item {
    id: root

    objectName: "dwcScreen"
    anchors.fill: parent

    UserStateLoaderParent {}
    DailyWeeklyChallengeSceneInstaller {}
    DailyWeeklyChallengeGameNavigatedView { entrance: entrance; preparation: preparation; preventClick: blocker; leaveProcessor: leave }
    DailyWeeklyChallengeShowBoardAnimationsShowInOrder { id: entrance; zone: zone; challengeZone: zone; target: board }
    DailyWeeklyChallengeLeaveProcessor { id: leave; backgroundHolder: background; animationTime: 0.3 }
    DailyWeeklyChallengeTutorialFieldComponent {}
    MahjongGameScenePreparationView { id: preparation; animator: gameInterface }
    BoxTileControllerView { zone: zone; flyContainer: flyContainer }
    SwapTilesGameView { zone: zone; hand: handView.hand }
    MahjongGameCollectTopLayerView { zone: zone }
    BoosterUndoAnimationController { boostersContainer: boostersContainer; zone: zone; hand: handView.hand }
    DailyWeeklyChallengeUndoDelay { zone: zone }
    BoosterShuffleAnimationController { boostersContainer: boostersContainer; zone: zone; hand: handView.hand }
    BoosterMagnetAnimationController { boostersContainer: boostersContainer; zone: zone; hand: handView.hand; broom: broom }
    BoosterBroomAnimationController { id: broom; boostersContainer: boostersContainer; zone: zone; hand: handView.hand }
    BoosterAdsAnimationController {}
    // The days' bars, once all are made.
    property int madeBars: 0
    DailyWeeklyChallengeGameProgress {
        progressViews: root.madeBars < bars.count ? [] : [...Array(bars.count).keys()].map(day => bars.itemAt(day).view)
    }
    SoundSystemAssetLoadComponent { assetKey: "Sounds/DailyWeeklyChallengeSoundsAsset" }

    Animator {
        id: gameInterface

        Clip {
            name: "Show"; when: "GameUI"; blend: true; duration: 450
            Keyframes { target: topBar; shiftY: [-400, 0]; opacity: [0, 1]; easing.type: Easing.OutCubic }
            Keyframes { target: bottomBar; shiftY: [700, 0]; opacity: [0, 1]; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "Hide"; when: "!GameUI"; blend: true; duration: 300
            Keyframes { target: topBar; shiftY: -400; opacity: 0; easing.type: Easing.InCubic }
            Keyframes { target: bottomBar; shiftY: 700; opacity: 0; easing.type: Easing.InCubic }
        }
    }

    Item { id: background; anchors.fill: parent; DwcSceneBackdrop {} }

    Item {
        id: safeArea
        anchors.fill: parent

        SafeZone {}

        // The board: fourteen cells wide, as tall as its map, seen through the space between the bars.
        Item {
            id: boardArea
            objectName: "dwcBoardArea"
            anchors { top: topBar.bottom; bottom: bottomBar.top; left: parent.left; right: parent.right; topMargin: 4 }
            clip: true

            Item {
                id: board
                objectName: "board"
                x: (parent.width - width) / 2
                width: Math.min(parent.width - 20, 1060)
                height: 0

                DailyWeeklyChallengeMahjongGameZone {
                    id: zone
                    domino: "MahjongGame/Domino"
                    hand: handView.hand
                    boardHolder: cells
                    dominoHolder: layers
                    offsetSize: Qt.point(0, -8)
                    maxCellSize: 200
                    topYOffset: 30
                    lowestPossibleY: boardArea.height - 50
                }
                Item { id: cells; width: parent.width; height: parent.height }
                Item { id: layers; anchors.fill: cells }
                Item { id: flyContainer; anchors.fill: cells }
            }
        }

        Item {
            id: topBar
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1080
            height: 300
            opacity: 0
            // Until the level shows them, they stand in their places unseen, and take no taps there.
            enabled: opacity > 0

            Row {
                id: topLeft // the exit
                x: Theme.margin; y: 30
                spacing: 20

                Item {
                    id: exitHolder
                    width: 112; height: 112
                    DailyWeeklyChallengeInterruptionButtonVisibility { buttonHolder: exitHolder }
                    IconButton {
                        id: exit
                        objectName: "dwcExit"
                        icon: "Exit"
                        size: 112
                        spamFree: true
                        DailyWeeklyChallengeInterruptionButton { button: exit.button }
                    }
                }
            }
            Pill {
                id: alert
                objectName: "dwcTimerAlert"
                anchors.centerIn: timerPlate
                width: timerPlate.width + 28; height: timerPlate.height + 28
                fill: Theme.bad
                visible: false
                Animator {
                    initial: "Pulse"
                    Clip { name: "Pulse"; loop: true; scale: [1, 1.08, 1]; duration: 700 }
                }
            }
            TimerPlate {
                id: timerPlate
                objectName: "dwcTimer"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36; width: 300; height: 92
                DailyWeeklyChallengeGameTimer { timerText: timerPlate.label; timerAlert: alert; timerGlow: glow; timerGlowText: glowText }
                TitleLabel { id: glowText; objectName: "dwcTimeGlow"; visible: glow.visible; anchors.top: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 70; tone: Theme.green; size: Theme.largeText }
                Item {
                    id: glow
                    anchors.fill: parent
                    visible: false
                    Glow { anchors.centerIn: parent; size: 420; color: Theme.green.top }
                }
            }
            Row {
                id: topRight // the coins counter
                anchors { right: parent.right; rightMargin: Theme.margin }
                y: 40
                spacing: 20

                CoinsCounterToggleView { enabledGroup: [coins] }
                CoinsCounter { id: coins; width: 300 }
            }
            Item {
                id: meters // the day's bar and its stars
                anchors.horizontalCenter: parent.horizontalCenter
                y: 168; width: 760; height: 120

                // Each day's bar is made in a step of its own where frames are shared: the screen was one of 6 ms.
                Repeater {
                    id: bars
                    model: 7
                    onItemAdded: ++root.madeBars
                    DwcLevelBar { required property int index; dayIndex: index }
                }
            }
        }

        Item {
            id: bottomBar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: safeArea.height < 1920 ? 50 : 70 }
            width: 1080
            height: 400
            opacity: 0
            // Until the level shows them, they stand in their places unseen, and take no taps there.
            enabled: opacity > 0

            Row {
                id: boosterRow
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                z: 1
                spacing: 44

                UndoButton { overlay: boostersContainer }
                MagnetButton { overlay: boostersContainer }
                ShuffleButton { overlay: boostersContainer }
            }
            HandView {
                id: handView
                anchors.horizontalCenter: parent.horizontalCenter
                EightCellSlot { slot: handView.eighthSlot; overlay: boostersContainer }
            }
        }
    }

    Item { id: boostersContainer; anchors.fill: parent }

    RewardFlightLayer {}

    Item {
        id: blocker
        objectName: "dwcClickBlocker"
        anchors.fill: parent
        visible: false
        ClickBlocker {}
    }

    TutorialLayer { viewId: "GameDailyWeekly" }
}
