import QtQuick
import Wayfarer

// The board screen. A feature adds its control to one of the named places, and its controller to the list of
// components, where `zone`, `handView.hand`, `flyContainer` and `boostersContainer` are at its service.
Item {
    id: root

    objectName: "gameView"
    anchors.fill: parent

    MahjongGameViewNavigatedView { backgrounds: backgrounds; entrance: entrance; preparation: preparation }
    MahjongGameBackgroundsView { id: backgrounds; backgroundHolder: background }
    MahjongGameShowBoardAnimationsShowInOrder { id: entrance; zone: zone }
    MahjongGameScenePreparationView { id: preparation; animator: gameInterface }
    BoxTileControllerView { zone: zone; flyContainer: flyContainer }
    SwapTilesGameView { zone: zone; hand: handView.hand }
    SwapTilesTutorialView { tutorId: "SwapTiles"; awaitTimeSec: 0.8 }
    MahjongGameCollectTopLayerView { zone: zone }
    MahjongGameShowBoardSubLevel { animator: boardAnimator; zone: zone }
    MahjongGameClickBlockerView { clickBlocker: blocker }
    GameTutorialFieldComponent { id: tutorialField; animation: entrance; gameZone: zone; gameHand: handView.hand }
    GameTutorialFieldComponentInstaller { tutorialField: tutorialField }
    BoosterUndoAnimationController { boostersContainer: boostersContainer; zone: zone; hand: handView.hand }
    BoosterShuffleAnimationController { boostersContainer: boostersContainer; zone: zone; hand: handView.hand }
    BoosterMagnetAnimationController { boostersContainer: boostersContainer; zone: zone; hand: handView.hand; broom: broom }
    BoosterBroomAnimationController { id: broom; boostersContainer: boostersContainer; zone: zone; hand: handView.hand }
    BoosterAdsAnimationController {}
    UserStateLoaderParent {}

    Animator {
        id: gameInterface

        Clip {
            name: "Show"; when: "GameUI"; blend: true; duration: 450
            onEntered: levelTitle.refresh()
            Keyframes { target: topBar; shiftY: [-400, 0]; opacity: [0, 1]; easing.type: Easing.OutCubic }
            Keyframes { target: bottomBar; shiftY: [700, 0]; opacity: [0, 1]; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "Hide"; when: "!GameUI"; blend: true; duration: 300
            Keyframes { target: topBar; shiftY: -400; opacity: 0; easing.type: Easing.InCubic }
            Keyframes { target: bottomBar; shiftY: 700; opacity: 0; easing.type: Easing.InCubic }
        }
    }

    Item { id: background; anchors.fill: parent }

    Item {
        id: safeArea
        anchors.fill: parent

        SafeZone {}

        Item {
            id: topBar
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1080
            height: 290
            opacity: 0
            // Until the level shows them, they stand in their places unseen, and take no taps there.
            enabled: opacity > 0

            Row {
                id: topLeft // the settings or exit button
                x: Theme.margin; y: 30
                spacing: 20

                SettingsButton {}
                ExitLevelButton {}
            }
            LevelTitle {
                id: levelTitle
                objectName: "levelTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 34; width: 380; height: 100
                size: Theme.titleText
            }
            Row {
                id: topRight // the coins counter
                anchors { right: parent.right; rightMargin: Theme.margin }
                y: 40
                spacing: 20

                CoinsCounterToggleView { enabledGroup: [coins] }
                CoinsCounter { id: coins; width: 300 }
            }
            Column {
                id: meters // the level's bars; there is room for one more row, 56 high
                width: parent.width
                y: 160
                spacing: 4

                Row {
                    id: levelBars
                    spacing: 40

                    GoldDominoesChestHorizontalLayoutGroupChanger {
                        row: levelBars
                        isUseStart: true
                        paddingLeftIfGoldPresent: 46
                        paddingLeftIfGoldNoPresent: 320
                    }
                    LevelProgressBar {}
                    GoldBar { flyContainer: boostersContainer }
                }
            }
        }

        Item {
            anchors { top: topBar.bottom; bottom: bottomBar.top; left: parent.left; right: parent.right }

            Item {
                id: board
                objectName: "board"
                // Under a banner the place is barely as high as the board, whose lowest tiles would touch the hand.
                anchors { centerIn: parent; verticalCenterOffset: parent.height < height + 60 ? -36 : -12 }
                width: 1040
                height: 1050

                MahjongGameZone {
                    id: zone
                    domino: "MahjongGame/Domino"
                    hand: handView.hand
                    boardHolder: cells
                    dominoHolder: layers
                    offsetSize: Qt.point(0, -8)
                    maxCellSize: 88
                }
                Animator {
                    id: boardAnimator
                    Clip { name: "next"; shiftX: [root.width, 0]; duration: 520; easing.type: Easing.OutCubic }
                }

                GameTutorialLocation { location: "InitialTutorialArrowPivot" }
                GameTutorialParticipant { participant: "GameZone" }

                Item { id: cells; anchors.fill: parent }
                Item { id: layers; anchors.fill: parent }
                Item { id: flyContainer; anchors.fill: parent }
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
                id: boosterRow // undo, magnet and shuffle: each about 180 x 160
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                z: 1
                spacing: 44

                UndoButton { overlay: boostersContainer }
                MagnetButton { overlay: boostersContainer }
                ShuffleButton { overlay: boostersContainer }
            }
            Row {
                id: bottomLeft // the ad chest: at most 170 wide
                anchors { left: parent.left; leftMargin: 24; bottom: boosterRow.bottom }
                z: 1

                AdChestButton { overlay: boostersContainer }
            }
            Row {
                id: bottomRight // the daily tasks: at most 170 wide
                anchors { right: parent.right; rightMargin: 24; bottom: boosterRow.bottom }
                z: 1

                DailyTasksButton { width: 160; height: 182 }
            }
            HandView {
                id: handView
                anchors.horizontalCenter: parent.horizontalCenter

                GameTutorialLocation { location: "FirstLoseTutorialArrowPivot" }
                GameTutorialParticipant { participant: "GameHand" }
                EightCellSlot { slot: handView.eighthSlot; overlay: boostersContainer }
            }
        }
    }

    Item { id: boostersContainer; anchors.fill: parent }

    RewardFlightLayer {}

    Item {
        id: blocker
        objectName: "clickBlocker"
        anchors.fill: parent
        ClickBlocker {}
    }

    TutorialLayer { viewId: "GameView" }
}
