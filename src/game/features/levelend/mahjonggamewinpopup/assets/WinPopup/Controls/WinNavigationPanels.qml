import QtQuick
import Wayfarer

Item {
    height: 290

    MahjongGameWinPopupNavigationPanelsView { goAheadPanel: goAheadView; skipPanel: skipView }

    MahjongGameWinPopupSkipPanelView { id: skipView; animator: skipAnimator; panel: skip }
    Animator {
        id: skipAnimator
        Clip { name: "Show"; target: skip; opacity: [0, 1]; next: "Pulse"; onEntered: skip.visible = true }
        Clip { name: "Pulse"; target: skip; loop: true; scale: [1, 1.06, 1]; duration: 1300 }
        Clip { name: "Hide"; target: skip; opacity: 0; duration: 120; ClipEvent { onFired: skip.visible = false } }
    }
    TitleLabel {
        id: skip
        objectName: "winSkip"
        anchors.centerIn: parent
        visible: false
        size: Theme.largeText
        text: Texts.winTapToContinue
    }

    MahjongGameWinPopupGoAheadPanelView {
        id: goAheadView
        animator: goAheadAnimator
        panel: goAhead
        timerImage: ring.fill
        timerText: timerText
        noTimerText: noTimerText
        nextLevelButton: next
        timerTextOnButton: timerCaption
        noTimerTextOnButton: levelCaption
        lobbyButton: lobby
    }
    Animator {
        id: goAheadAnimator
        Clip {
            name: "Show"; target: goAhead; scale: [0.6, 1]; duration: 280; easing.type: Easing.OutBack
            onEntered: goAhead.visible = true
            Keyframes { target: goAhead; opacity: [0, 1]; duration: 120 }
        }
        Clip { name: "Hide"; target: goAhead; opacity: 0; duration: 120; ClipEvent { onFired: goAhead.visible = false } }
    }
    Item {
        id: goAhead
        objectName: "winGoAhead"
        anchors.fill: parent
        visible: false

        TitleLabel {
            objectName: "winCountdown"
            x: Theme.margin; width: parent.width - 2 * x; height: 76
            size: Theme.bodyText
            LocalizationTextView { id: timerText; localizationId: "winNextLevelIn" }
        }
        TitleLabel {
            id: noTimerText
            x: Theme.margin; width: parent.width - 2 * x; height: 76
            size: Theme.bodyText
            text: Texts.winReady
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.spacing

            IconButton { id: lobby; objectName: "winLobby"; icon: "Home"; size: 176; height: 190 }
            PlateButton {
                id: next
                objectName: "nextLevel"
                width: 620
                height: 190

                TitleLabel {
                    id: timerCaption
                    x: 40; width: ring.x - x - 10; height: parent.height
                    tone: next.tone
                    text: Texts.winContinue
                }
                ProgressRing {
                    id: ring
                    anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                    width: 108
                    thickness: 20
                    tone: Theme.gold
                    opacity: fill.visible ? 1 : 0

                    Icon { anchors.centerIn: parent; anchors.horizontalCenterOffset: 3; name: "Play"; size: 46 }
                }
                TitleLabel {
                    x: 40; width: parent.width - 2 * x; height: parent.height
                    tone: next.tone
                    LocalizationTextView { id: levelCaption; localizationId: "levelNumber" }
                }
            }
        }
    }
}
