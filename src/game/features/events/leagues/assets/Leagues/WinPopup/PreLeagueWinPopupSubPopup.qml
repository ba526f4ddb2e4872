import QtQuick
import Wayfarer

Item {
    id: root

    // How far the door stands open, from 0 to 1.
    property real openness: 0
    readonly property int step: animator.parameters.Progress ?? 0

    objectName: "preLeagues"
    anchors.fill: parent

    PreLeaguesWinPopupSubPopupView {
        animator: animator
        panel: panel
        slider: bar.fill
        progressText: bar.label
        additionalRewards: badges
        rewardsPanel: rewards
        hideTime: 0.25
        showTime: 0.7
        sliderAnimTime: 0.5
    }

    Animator {
        id: animator

        // Played once the panel's first rasters are made.
        Clip {
            name: "Show"; target: panel; duration: 380
            Keyframes { target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack }
            Keyframes { target: panel; opacity: [0, 1]; duration: 160 }
            SoundSystemAnimatorComponent { eventName: "Reward" }
        }
        Clip { name: "Hide"; opacity: 0; duration: 240 }
        Clip {
            when: "Progress >= 1"; layer: 1; duration: 1200
            Keyframes { property: "openness"; values: [(root.step - 1) * 0.13, (root.step - 1) * 0.13, root.step * 0.13] }
            Keyframes { target: lock; rotation: [0, 14, -14, 10, -6, 0]; delay: 500; duration: 600 }
        }
        Clip {
            name: "LastStep"; layer: 1; duration: 1200
            Keyframes { property: "openness"; values: [0.52, 0.52, 1] }
            Keyframes { target: lock; scale: [1, 1.4, 0]; rotation: [0, -16, 30]; delay: 400; duration: 400 }
            Keyframes { target: trophy; scale: [1, 1.55, 1.3]; delay: 900; duration: 450 }
            ClipEvent {
                at: 900
                onFired: {
                    hint.text = Qt.binding(() => Texts.preLeaguesOpen)
                    animator.setTrigger("Opened")
                }
            }
        }
        Clip {
            name: "Opened"; layer: 2; target: hint; scale: [1, 1.15, 1]
            onEntered: sparks.play()
            SoundSystemAnimatorComponent { eventName: "Unlock" }
        }
    }

    Panel {
        id: panel
        x: 80; y: 710; width: 920; height: 760
        visible: false

        Label { y: 36; width: parent.width; height: 80; size: Theme.largeText; text: Texts.preLeaguesReward }
        WinRewardsPanel { id: rewards; anchors.horizontalCenter: parent.horizontalCenter; y: 126 }

        Label { id: hint; x: 60; y: 440; width: 530; height: 130; wrap: true; text: Texts.preLeaguesHint }
        ProgressBar { id: bar; objectName: "leaguesProgress"; x: 60; y: 586; width: 530; height: 76 }

        Item {
            id: door
            x: 620; y: 424; width: 240; height: 264

            Picture { anchors.fill: parent; source: "Leagues/WinPopup/Pictures/Doorway" }
            Icon { id: trophy; x: 55; y: 90; name: "Trophy"; size: 130 }
            Repeater {
                model: [1, -1]

                Picture {
                    required property int modelData

                    x: modelData > 0 ? 30 : 210
                    y: 30; width: 90; height: 216
                    source: "Leagues/WinPopup/Pictures/Door"
                    transform: Scale { xScale: modelData * (1 - root.openness * 0.9) }
                }
            }
            Icon { id: lock; x: 75; y: 150; name: "Lock"; size: 90 }
            Burst { id: sparks; anchors.centerIn: parent; autoPlay: false }
        }
    }

    WinAdditionalRewards { id: badges; y: 470 }
}
