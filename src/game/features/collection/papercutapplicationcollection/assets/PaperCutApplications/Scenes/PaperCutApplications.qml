import QtQuick
import Wayfarer

// The picture collection: the picture being built, the stars to build it with, and the way back.
Item {
    id: root

    objectName: "paperCutApplications"
    anchors.fill: parent

    UserStateLoaderParent {}
    PaperCutApplicationCollectionNavigatedView { loader: loader }
    SoundSystemAssetLoadComponent { assetKey: "Sounds/PaperCutApplicationsSoundsAsset" }
    PaperCutApplicationLoader {
        id: loader
        defaultView: holder
        loadErrorView: loadError
        loadingView: loading
        loadingPercentText: percent
        comingSoon: comingSoon
        holder: holder
        pictureTemplate: "PaperCutApplications/Parts/Picture"
        tryAgainButton: tryAgain
        backButton: back
        uiAnimator: uiAnimator
        backButtonAnimator: backAnimator
        collectionButtonAnimator: collectionAnimator
        collectionButton: collection
        colorPanel: colorPanel
        uiObject: ui
        tutorialStarter: tutorialStarter
    }
    Item { id: tutorialStarter; visible: false; PaperCutApplicationCollectionTutorialComponent {} }
    PaperCutApplicationCollectionTutorialTerminate {}

    PaperCutBackdrop { anchors.fill: parent }

    Item {
        anchors.fill: parent

        SafeZone {}

        Item {
            id: holder
            objectName: "pictureHolder"
            x: (parent.width - width) / 2
            y: 330
            width: Math.min(parent.width - 80, 1000)
            height: width
        }

        Stack {
            id: loading
            objectName: "pictureLoading"
            anchors.centerIn: holder
            width: 600
            visible: false

            Spinner { size: 140 }
            Label { width: parent.width; text: Texts.applicationLoading; horizontalAlignment: Text.AlignHCenter }
            TitleLabel { id: percent; objectName: "pictureLoadingPercent"; width: 300; height: 90; tone: Theme.blue }
        }

        Card {
            id: loadError
            objectName: "pictureLoadError"
            anchors.centerIn: holder
            width: 760
            height: 440
            visible: false

            Stack {
                anchors.centerIn: parent
                width: parent.width - 80

                Icon { name: "Cloud"; color: Theme.softInk; size: 120 }
                Label { width: parent.width; wrap: true; height: 110; text: Texts.applicationLoadError; horizontalAlignment: Text.AlignHCenter }
                TextButton { id: tryAgain; objectName: "pictureTryAgain"; height: 130; text: Texts.applicationTryAgain }
            }
        }

        Card {
            id: comingSoon
            objectName: "picturesComingSoon"
            anchors.centerIn: holder
            width: 760
            height: 420
            visible: false

            Stack {
                anchors.centerIn: parent
                width: parent.width - 80

                Icon { name: "Hourglass"; size: 140 }
                TitleLabel { width: parent.width; height: 90; text: Texts.applicationComingSoonTitle; tone: Theme.blue }
                Label { width: parent.width; wrap: true; height: 90; text: Texts.applicationComingSoon; horizontalAlignment: Text.AlignHCenter }
            }
        }

        Item {
            id: ui
            anchors.fill: parent

            Animator { id: uiAnimator }

            ProgressBar {
                id: bar
                objectName: "pictureProgress"
                x: (parent.width - width) / 2
                y: 200
                width: 620
                height: 76
                tone: Theme.gold

                PaperCutApplicationProgressBar { applicationProgressLabel: bar.label; applicationProgressScrollbar: bar }
                GameTutorialLocation { location: "LobbyPaperCutProgress" }
            }

            IconButton {
                objectName: "pictureRewards"
                x: bar.x - width - 12
                y: bar.y - 14
                size: 104
                icon: "Gift"
                tone: Theme.gold
                onClicked: rewardsHint.ShowHint()
            }

            Card {
                id: rewardsCard
                objectName: "pictureRewardsHint"
                x: Theme.margin
                y: bar.y + bar.height + 24
                z: 2
                width: 560
                height: 250
                visible: false

                PaperCutApplicationRewardsHint { id: rewardsHint; coinsHolder: coinsRow; otherCurrencyHolder: othersRow }
                Row { id: coinsRow; x: 24; y: 14; height: 150; spacing: 12 }
                Row { id: othersRow; x: coinsRow.x + coinsRow.width + 12; y: 14; height: 150; spacing: 12 }
                Pressable { anchors.fill: parent; onClicked: rewardsHint.ForceHide() }
            }

            Item {
                id: colorArea

                width: parent.width
                height: 440
                y: uiAnimator.parameters.ColorPanel ? parent.height - height - 40 : parent.height + 40
                Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

                PaperCutApplicationColorPanel {
                    id: colorPanel
                    chooseColorHint: hint
                    applyColorButton: apply
                    inactiveApplyColorButton: inactiveApply
                    colorButtons: [color0.view, color1.view, color2.view]
                }

                Card {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 940
                    height: parent.height

                    TitleLabel { id: hint; objectName: "chooseColour"; x: 40; y: 24; width: parent.width - 80; height: 80; text: Texts.applicationChooseColor; tone: Theme.blue }
                    TitleLabel { x: 40; y: 24; width: parent.width - 80; height: 80; text: Texts.applicationColorTitle; tone: Theme.blue; visible: !hint.visible }

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 120
                        width: colours.width
                        height: colours.height

                        GameTutorialLocation { location: "AppliquePaperCutColorButtons" }

                        Row {
                            id: colours
                            spacing: 60

                            PaperCutColourButton { id: color0; objectName: "colour0" }
                            PaperCutColourButton { id: color1; objectName: "colour1" }
                            PaperCutColourButton { id: color2; objectName: "colour2" }
                        }
                    }

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 160
                        width: 420
                        height: 136

                        GameTutorialLocation { location: "AppliquePaperCutApplyColorButton" }
                        GameTutorialEventTrigger { id: applied; tutorialEvent: "LobbyPaperCutApplyColorButtonClicked" }

                        TextButton { id: apply; objectName: "applyColour"; anchors.fill: parent; text: Texts.applicationApply; visible: false; onClicked: applied.TriggerEvent() }
                        TextButton { id: inactiveApply; anchors.fill: parent; text: Texts.applicationApply; tone: Theme.grey; interactable: false }
                    }
                }
            }
        }

        Item {
            id: topBar
            width: parent.width
            height: 170

            RoundButton {
                id: back
                objectName: "close" // Escape, a phone's back button, taps it
                x: Theme.margin
                y: 30
                size: 112
                icon: "Back"
                tone: Theme.red
                visible: backAnimator.parameters.BackButton ?? true

                Animator { id: backAnimator }
                GameTutorialEventTrigger { id: backTrigger; tutorialEvent: "AppliqueBackButtonClicked" }
                onClicked: backTrigger.TriggerEvent()
                GameTutorialLocation { location: "AppliqueBackButton" }
                GameTutorialParticipant { participant: "AppliqueBackButton" }
            }

            Item {
                id: starCounter
                x: back.x + back.width + 28
                y: 38
                width: 300
                height: 96

                Spot { spotName: "LobbyPointsPanel" }
                RewardAnimationSpotElement { glowElement: glow }
                Glow { id: glow; x: (starCounter.height - size) / 2; y: x; size: 300; visible: false }
                CounterPill {
                    id: stars
                    objectName: "applicationPoints"
                    anchors.fill: parent
                    icon: "Star"
                    hasPlus: false
                    interactable: false

                    RewardAnimationLabel { id: starsLabel; text: stars.label }
                    PaperCutApplicationPointsView { pointsLabel: starsLabel }
                    GameTutorialLocation { location: "LobbyPaperCutCurrency" }
                }
                Item { width: starCounter.height; height: starCounter.height; Spot { spotName: "ApplicationPoints" } }
            }

            LobbyIcon {
                id: collection
                objectName: "pictureCollection"
                x: parent.width - width - Theme.margin
                y: 16
                icon: "Trophy"
                text: Texts.applicationCollectionButton
                tone: Theme.purple

                Animator {
                    id: collectionAnimator
                    Clip { name: "Open"; target: collection; scale: [1, 1.25]; duration: 250; easing.type: Easing.OutBack }
                    Clip { name: "Close"; target: collection; scale: [1.25, 1]; duration: 250 }
                }
            }
        }
    }

    Item {
        anchors.fill: parent
        Spot { spotName: "ContentSpotPoint" }
    }
    RewardFlightLayer {}
    TutorialLayer {}
}
