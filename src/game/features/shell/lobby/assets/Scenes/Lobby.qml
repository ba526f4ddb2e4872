import QtQuick
import Wayfarer

// The screen between levels. A feature adds its control to one of the named places, its icon through the slots
// "LobbyLeft" and "Lobby", and its way out to `lobbyLeaveProcessors`.
Item {
    id: root

    objectName: "lobby"
    anchors.fill: parent

    LobbyNavigatedView { id: navigated; lobbyLeaveProcessors: [toGame, toChallenge, toPictures] }
    LobbyScenePreparationView { lobbyViewAnimator: animator; animationTime: 0; animationHiddenSpeed: 100 }
    UserStateLoaderParent {}

    Item {
        id: content
        width: root.width
        height: root.height

        Spot { spotName: "ContentSpotPoint" }
        ParallaxEffectView { maxMovement: Qt.point(30, 18); deltaMult: 60 }
        Animator {
            id: animator

            Clip {
                name: "Hide"; when: "IsHidden"; blend: true; duration: 300 / (animator.parameters.IsHiddenSpeed ?? 1)
                Keyframes { target: topBar; shiftY: -300; easing.type: Easing.InCubic }
                Keyframes { target: leftIcons; shiftX: -300; easing.type: Easing.InCubic }
                Keyframes { target: rightIcons; shiftX: 300; easing.type: Easing.InCubic }
                Keyframes { target: bottomBar; shiftY: 600; easing.type: Easing.InCubic }
                ClipEvent { onFired: safeArea.isOut = true }
            }
            Clip {
                name: "Show"; when: "!IsHidden"; from: ["Hide"]; blend: true; duration: 500
                onEntered: safeArea.isOut = false
                Keyframes { target: topBar; shiftY: 0; easing.type: Easing.OutBack }
                Keyframes { target: leftIcons; shiftX: 0; easing.type: Easing.OutBack }
                Keyframes { target: rightIcons; shiftX: 0; easing.type: Easing.OutBack }
                Keyframes { target: bottomBar; shiftY: 0; easing.type: Easing.OutBack }
            }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.blue.bottom }
                GradientStop { position: 1 - 1600 / content.height; color: Theme.sky }
                GradientStop { position: 1 - 1000 / content.height; color: Theme.panel }
            }
        }

        Flickable {
            id: pages

            readonly property real pageStep: (contentWidth - width) / 2

            objectName: "pages"
            anchors.fill: parent
            // The valley fills the height too, so that a tall screen shows no bare sky above it.
            contentWidth: Math.max(valley.width, width, valley.width * height / valley.height)
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onPageStepChanged: contentX = pageStep * dots.current
            Component.onCompleted: {
                pageAnimator.setParameter("Page", 1);
                contentX = pageStep;
            }

            LobbyValley {
                id: valley
                stirred: pages.moving
                y: pages.height - height
                transformOrigin: Item.BottomLeft
                scale: pages.contentWidth / width
            }
            Item { id: farm }
            Item { id: home; x: pages.pageStep }
            Item { id: lake; x: 2 * pages.pageStep }
            LeaguesLobbyGarden { parent: valley.garden; anchors.fill: parent } // the league's garden
        }

        CoveringPopupWatch { id: cover }

        Item {
            id: safeArea

            // The controls are hidden while nobody can see them: out of the window, as the league's screen has them,
            // or under a popup that covers the whole window, as the shop. Their countdowns then draw nothing.
            property bool isOut: false
            readonly property bool isAway: isOut || cover.covered

            anchors.fill: parent

            SafeZone {}
            ScrollRectFocus {
                scrollRect: pages
                targetObjects: [farm, home, lake]
                scrollBarAnimator: pageAnimator
                minSwipeDistance: 80
                maxSwipeDuration: 0.6
                pageSwitchVelocityThreshold: 500
            }

            LobbyIconColumn { id: leftIcons; objectName: "lobbyLeft"; x: 22; y: 190; graphics: "LobbyLeft"; visible: !safeArea.isAway }
            LobbyIconColumn { id: rightIcons; objectName: "lobbyRight"; x: parent.width - width - 22; y: 190; graphics: "Lobby"; visible: !safeArea.isAway }

            Item {
                id: topBar
                visible: !safeArea.isAway
                width: parent.width
                height: 170

                Spot { spotName: "TopPanelSpot" }

                Row {
                    id: topLeft // the profile's button, about 112 wide, goes first
                    x: Theme.margin
                    y: 40
                    spacing: 28

                    ProfileButton { y: -8 }
                    LivesCounter {}
                    CoinsCounter {}
                }
                SettingsButton { x: parent.width - width - Theme.margin; y: 30 }
                // The development build's only: a player's lobby does not make them.
                Loader {
                    x: (parent.width - width) / 2
                    y: 180
                    active: Build.isDevelopment
                    sourceComponent: Row {
                        spacing: 28
                        AdjustTestButtons {}
                        DeleteUserTestLobbyButton {}
                    }
                }
            }

            Item {
                id: bottomBar
                visible: !safeArea.isAway
                anchors.bottom: parent.bottom
                width: parent.width
                height: 340

                Item { id: bottomLeft; x: 28; y: 20; width: 200; height: 200 } // the picture collection
                PaperCutApplicationLobbyButton { x: bottomLeft.x; y: bottomLeft.y; onOpened: navigated.ShowAppliqueButtons() }
                Item { id: bottomRight; x: parent.width - width - 28; y: 20; width: 200; height: 200 } // the league
                Item { // the daily challenge
                    id: dailyChallenge
                    x: aboveBottomRight.x; y: aboveBottomRight.y - height - 20; width: 176; height: 200
                    DailyWeeklyChallengeLobbyButtonLoader { container: dailyChallenge }
                    GameTutorialLocation { location: "DailyWeeklyButton" }
                    GameTutorialParticipant { participant: "DailyWeeklyButton" }
                }
                LobbyIcon { objectName: "openShop"; x: bottomLeft.x; y: bottomLeft.y - height - 20; icon: "Shop"; text: Texts.shopTitle; ShopPopupButton { gamePlace: "main" } }
                Item { id: aboveBottomRight; x: bottomRight.x + 12; y: bottomRight.y - 220; width: 176; height: 200 } // the daily tasks
                DailyTasksButton { x: aboveBottomRight.x; y: aboveBottomRight.y; showLevelButton: true }
                LeaguesLobbyButton { x: bottomRight.x + 12; y: bottomRight.y }
                LobbyLevelButton { anchors.horizontalCenter: parent.horizontalCenter; y: 24 }

                Pill {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 248
                    width: 196
                    height: 52
                    visible: pages.pageStep > 0
                    fill: Theme.panel

                    Animator { id: pageAnimator }
                    PageDots { id: dots; anchors.centerIn: parent; current: pageAnimator.parameters.Page ?? 0 }
                }
            }
        }

        LeaguesScreenPlace { pages: pages; lobbyAnimator: animator } // the league's screen, over the lobby

        Item {
            anchors.centerIn: parent
            Spot { spotName: "default" }
        }
        RewardFlightLayer {}
    }

    Item {
        id: nextScreen
        x: root.width
        width: root.width
        height: root.height

        LobbyLeaveToGameProcessor {
            id: toGame
            backgroundHolder: nextScreen
            canvas: root
            lobbyContent: content
            lobbyViewAnimator: animator
            animationTime: 0.4
            animationHiddenSpeed: 1.5
        }
        PaperCutApplicationLobbyLeaveProcessor {
            id: toPictures
            backgroundHolder: nextScreen
            canvas: root
            lobbyContent: content
            lobbyViewAnimator: animator
            animationTime: 0.4
            animationHiddenSpeed: 1.5
        }
        ClickBlocker {}
    }

    Item {
        id: challengeScreen // the daily challenge's way out, from the left
        x: -root.width
        width: root.width
        height: root.height

        DailyWeeklyChallengeLobbyLeaveProcessor {
            id: toChallenge
            backgroundHolder: challengeScreen
            canvas: root
            lobbyContent: content
            lobbyViewAnimator: animator
            animationTime: 0.4
            animationHiddenSpeed: 1.5
        }
    }

    LobbyTutorialLayer { id: tutorialLayer }
    DailyWeeklyChallengeTutorialLobbyComponent { lobbyTutorialComponent: tutorialLayer.lobbyComponent }
}
