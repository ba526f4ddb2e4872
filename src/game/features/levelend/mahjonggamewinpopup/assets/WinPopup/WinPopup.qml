import QtQuick
import Wayfarer

// Sub-popups are laid out on a stage of 1080 x 1920: the emotion keeps the part above y = 720, the panels that below
// y = 1480.
Item {
    id: root

    objectName: "winPopup"
    anchors.fill: parent

    PopupView {}
    MahjongGameWinPopupView {
        container: main
        additionalContainer: additional
        additionalCover: additionalCover
        flyContainer: flights
        navigationPanels: panels
        fakeBackground: transition
        coinsFlight: coinsFlight
        emotionAnimationTime: 1.3
        flyAnimTime: 0.4
        onSubPopupShown: emotion.makeRoom()
        onNextLevelChosen: emotion.leave()
        // The lobby's own counter takes over.
        onLobbyChosen: counterAnimator.setTrigger("Leave")
    }
    MahjongGameWinPopupCoinsFlight {
        id: coinsFlight

        readonly property string flight: "WinPopup/CoinsFlight"

        rewardBezierCurves: [{Type: "Coins", RewardBezierCurve: flight}]
        preparedFlight: flight
        glowContainer: root
        startSpot: "WinPopupCoins"
        startSpotVariant: "WinPopupEmotion"
        endSpot: "CoinsWinPopup"
        animationDelay: 2.1
        onLaunched: amount => {
            gain.text = "+" + amount
            counterAnimator.setTrigger("Gain")
        }
    }

    Animator {
        initial: "ShowState"

        Clip {
            name: "ShowState"; blend: true; duration: 250
            Keyframes { target: content; opacity: [0, 1] }
            PopupAnimatorStateListener {}
            SoundSystemAnimatorComponent { eventName: "Win" }
        }
        // Waits for the cover of the next level to arrive, and then fades into that level.
        Clip {
            name: "HideState"; trigger: "Hide"; duration: 700
            Keyframes { target: content; opacity: 0; delay: 400; duration: 60 }
            Keyframes { target: transition; opacity: 0; delay: 480; duration: 220 }
            PopupAnimatorStateListener {}
        }
    }

    ClickBlocker {}

    Item {
        id: content
        anchors.fill: parent

        Dimmer {}

        Item {
            anchors.centerIn: parent
            width: 1080
            height: 1920

            WinEmotion { id: emotion; anchors.fill: parent }
            Item { id: main; anchors.fill: parent }
            Item {
                id: additional
                anchors.fill: parent

                // Below the additional sub-popup, which is laid in after it, and over the main one.
                Item { id: additionalCover; objectName: "winAdditionalCover"; anchors.fill: parent; ClickBlocker {} }
            }
            WinNavigationPanels { id: panels; y: 1480; width: parent.width }
        }

        Confetti { y: -40; width: parent.width; duration: 1600 }

        Item {
            id: counterBox
            x: parent.width / 2 + 540 - width - Theme.margin
            y: 40
            width: 300
            height: 96

            CoinsCounter {
                id: counter
                anchors.fill: parent
                hasPlus: false
                endSpot: "CoinsWinPopup"
                panelSpot: "CoinsPanelWinPopup"
            }
            TitleLabel {
                id: gain
                objectName: "coinsGain"
                anchors { right: parent.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
                size: Theme.largeText
                tone: Theme.gold
                opacity: 0
            }
            Animator {
                id: counterAnimator
                Clip {
                    name: "Gain"; duration: 1700
                    Keyframes { target: gain; opacity: [0, 1]; scale: [0.4, 1]; delay: 900; duration: 250; easing.type: Easing.OutBack }
                    Keyframes { target: counter; scale: [1, 1.12, 1, 1.1, 1, 1.08, 1]; delay: 1000; duration: 650 }
                }
                Clip {
                    name: "Leave"; duration: 200
                    Keyframes { target: counterBox; opacity: 0 }
                }
            }
        }

        WinFlyLayer { id: flights }
    }

    WinTransition { id: transition; z: 1 }
}
