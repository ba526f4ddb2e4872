import QtQuick
import Wayfarer

// A copy of the hand under the broom that would sweep two sets out of it. A popup's view takes `hand`.
Item {
    id: root

    readonly property alias hand: hand
    readonly property real lift: 44

    objectName: "handCopy"
    anchors.fill: parent

    component Halo: Glow {
        property int span: 1

        x: (tray.tileSize * span - width) / 2
        y: (tray.slotHeight - height) / 2 - root.lift
        width: tray.tileSize * (span + 1.3)
        height: tray.slotHeight * 2.1
        fit: Picture.Stretch
        color: Theme.gold.top
    }

    component Rim: Drawing {
        property int span: 1

        objectName: "reviveTile"
        x: -7
        y: -7 - root.lift
        z: -1
        width: tray.tileSize * span + 14
        height: tray.slotHeight + 10
        function elements() {
            return box(0, 0, width, height, 32, Theme.gold.bottom) + box(2, 2, width - 4, height - 4, 30, Theme.highlight)
        }
    }

    component Twinkle: Icon {
        property int span: 1

        x: tray.tileSize * span - size * 0.7
        y: -root.lift - size * 0.55
        name: "Sparkle"
        size: 64

        Animator {
            initial: "Twinkle"
            Clip { name: "Twinkle"; loop: true; scale: [0.3, 1, 0.3]; rotation: [0, 45, 90]; duration: 1100 }
        }
    }

    component Slot: Item {
        required property int index
        readonly property alias holder: holder

        x: index * tray.pitch

        MahjongGameInterruptionGameHandEffectsContainer {
            flyShiftY: 10
            flyAnimationTime: 0.6
            domino: holder
            glow: Component { Halo {} }
            doubleGlow: Component { Halo { span: 2 } }
            highlight: Component { Rim {} }
            doubleHighlight: Component { Rim { span: 2 } }
            effect: twinkle
            doubleEffect: doubleTwinkle
        }

        Item { id: holder }
        Twinkle { id: twinkle }
        Twinkle { id: doubleTwinkle; span: 2 }
    }

    Rays { anchors.centerIn: broom; size: 240 }

    Item {
        anchors.fill: parent

        MahjongGameInterruptionGameHand {
            id: hand
            domino: "MahjongGame/Domino"
            dominoesHolder: [s0.holder, s1.holder, s2.holder, s3.holder, s4.holder, s5.holder, s6.holder, s7.holder]
            dominoesSize: tray.tileSize / 2
            dominoesShiftY: root.lift
            magnetIcon: magnet
            selectedContainer: selected
            setuper: tray.setuper
        }

        HandTray {
            id: tray
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296 - height / 2
            scale: 0.74

            Item {
                anchors.fill: tray.slots

                Item {
                    x: 7 * tray.pitch
                    width: tray.tileSize
                    height: tray.slotHeight

                    MahjongGameInterruptionBoosterEightCellView { countLabel: count.label; lock: lock }

                    Icon { id: lock; objectName: "eighthSlotLock"; anchors.centerIn: parent; name: "Lock"; size: 84 }
                    Badge { id: count; objectName: "eighthSlotCount"; x: parent.width - 44; y: parent.height - 30; size: 76 }
                }

                Slot { id: s0; index: 0 }
                Slot { id: s1; index: 1 }
                Slot { id: s2; index: 2 }
                Slot { id: s3; index: 3 }
                Slot { id: s4; index: 4 }
                Slot { id: s5; index: 5 }
                Slot { id: s6; index: 6 }
                Slot { id: s7; index: 7 }
                Item { id: selected }
            }
        }
    }

    Item {
        id: broom
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: 180
        height: 180

        Item {
            id: magnet
            width: broom.width
            height: broom.height
            scale: 0.8

            Behavior on scale {
                NumberAnimation { duration: 260; easing.type: Easing.OutBack }
            }

            Icon {
                name: "Features/Boosters/BoosterBroom/Broom"
                size: 180

                Animator {
                    initial: "Sweep"
                    Clip { name: "Sweep"; loop: true; rotation: [-8, 12, -8]; shiftX: [10, -10, 10]; duration: 1300 }
                }
            }
        }
    }
}
