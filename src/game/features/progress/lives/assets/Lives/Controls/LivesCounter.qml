import QtQuick
import Wayfarer

// The lives in the top bar, and where infinite lives fly to. A tap opens the lives popup.
Item {
    id: root

    implicitWidth: 330
    implicitHeight: 96

    component Countdown: Label {
        id: countdown

        readonly property alias timer: timer

        x: pill.label.x
        y: pill.label.y
        width: pill.label.width
        height: pill.label.height

        ViewTimer {
            id: timer
            timerText: countdown
            formatTimePoints: [{MinTime: 0, TimerFormatter: "{00:mm}:{00:ss}"}, {MinTime: 3600, TimerFormatter: "{th}:{00:mm}:{00:ss}"}]
        }
    }

    Item {
        width: root.width
        height: root.height

        Spot { spotName: "HpPanel" }
        RewardAnimationSpotElement { glowElement: glow }
        LivesCountView {
            brokenHeart: broken
            fullPanel: pill.label
            infinityObject: infinity
            leftLabel: count
            timerButtonPanel: nextLife
            viewTimer: nextLife.timer
            viewInfTimer: infinityLeft.timer
        }

        Glow { id: glow; x: (root.height - size) / 2; y: x; size: 300; visible: false }

        CounterPill {
            id: pill
            objectName: "lives"
            anchors.fill: parent
            icon: infinity.visible ? "HeartInfinite" : "Heart"
            text: Texts.livesFull
            hasPlus: nextLife.visible

            ShowPopupButton { popupName: "Lives/MainPopup"; showParams: ({PopupLayer: "Game"}) }

            TitleLabel {
                id: count
                objectName: "livesCount"
                width: root.height
                height: root.height * 0.92
                visible: !infinity.visible
                tone: Theme.red
                size: root.height * 0.5

                Spot { spotName: "InfinityLives" }
            }
            Countdown { id: nextLife; objectName: "nextLife"; visible: false }
            Item {
                id: infinity
                visible: false

                Countdown { id: infinityLeft; objectName: "infiniteLives" }
            }
        }

        Icon {
            id: broken
            objectName: "brokenHeart"
            name: "HeartBroken"
            size: root.height
            visible: false

            Animator {
                initial: "Fall"
                Clip {
                    name: "Fall"; scale: [1, 1.5, 1.3]; y: [0, 10, 220]; rotation: [0, -10, 25]; opacity: [1, 1, 0]; duration: 1400
                    // The new count would show through the crack; it comes back as the broken heart falls away.
                    Keyframes { target: count; opacity: [0, 0, 1]; times: [0, 0.45, 0.75] }
                    // Fallen, it goes, so that the top bar shown again, as the shop closes, does not play the fall anew.
                    ClipEvent { onFired: broken.visible = false }
                }
            }
        }
    }
}
