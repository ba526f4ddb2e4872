import QtQuick
import Wayfarer

PopupBase {
    id: root

    readonly property int picked: animator.parameters.Reward ?? 0
    readonly property bool offersAll: animator.parameters.AllRewardFeature ?? false

    component Chest: Pressable {
        id: chest

        required property int number
        required property int picked
        property bool isOpen: false
        readonly property bool isPicked: picked === number + 1
        readonly property string spot: "BoosterAdsChest" + number

        objectName: "chest" + number
        width: 260
        height: 470

        Rays { x: (parent.width - size) / 2; y: -80; size: 420; visible: chest.isOpen && chest.isPicked }
        TitleLabel { y: 40; width: parent.width; text: "?"; size: Theme.hugeText; tone: Theme.gold; visible: !chest.isOpen }
        Icon {
            id: box
            y: 220
            size: 260
            name: ["ChestBlue", "ChestPurple", "ChestRed"][chest.number] + (chest.isOpen ? "Open" : "")
            transformOrigin: Item.Bottom
        }
        Item {
            id: prize
            x: 30
            y: 20
            width: 200
            height: 220

            Spot { spotName: chest.spot }
        }
        Burst { id: stars; x: 130; y: 260; autoPlay: false }

        Animator {
            id: motion
            initial: "Idle"

            Clip { name: "Idle"; loop: true; target: box; rotation: [0, 0, -4, 4, -3, 0, 0]; duration: 1500 + chest.number * 230 }
            Clip {
                name: "Open"; duration: 350
                onEntered: chest.isOpen = true

                Keyframes { target: box; scaleY: [0.8, 1.1, 1] }
                Keyframes { target: prize; scale: [0, chest.isPicked ? 1.1 : 0.8]; shiftY: [160, chest.isPicked ? 0 : 30]; easing.type: Easing.OutBack }
                ClipEvent { at: 0; onFired: if (chest.isPicked) stars.play() }
                SoundSystemAnimatorComponent { eventName: chest.isPicked ? "Reward" : "Pop" }
            }
        }

        readonly property alias view: view
        BoosterAdsChestView {
            id: view
            chestNumber: chest.number
            button: chest
            awaitIfSelected: 0.15
            awaitIfNoSelected: 0.7
            rewardContainerTarget: prize
            rewardContainerShift: Qt.point(0, 0)
            startSpotPoint: chest.spot
            onOpened: motion.setTrigger("Open")
        }
    }

    backdrop: dimmer
    body: content

    BoosterAdsAnimator {
        id: popup
        animator: animator
        hideAnimTime: 0.05
        chests: [left.view, middle.view, right.view]
        content: content
        rewardAnimationContainer: flights.container
    }

    Dimmer { id: dimmer }

    Item {
        Animator {
            id: animator

            Clip { name: "Show"; target: chests; scale: [0.6, 1]; duration: 400; easing.type: Easing.OutBack }
            Clip {
                name: "Picked"; when: "Reward > 0"; layer: 1; duration: 1150

                Keyframes { target: choices; times: [0, 0.8, 1]; opacity: [0, 0, 1] }
                ClipEvent { at: 920; onFired: choices.visible = true }
            }
            Clip { name: "CollectAll"; SoundSystemAnimatorComponent { eventName: "Reward" } }
        }
    }

    Item {
        id: content
        objectName: "adChests"
        anchors.centerIn: parent
        width: 980
        height: choices.y + (choices.visible ? choices.height + 30 : 0) + 56

        Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

        Panel { anchors.fill: parent }
        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: -66; tone: Theme.purple; text: Texts.boosterAdsTitle }
        Label { x: 60; y: 120; width: parent.width - 120; height: 70; text: root.picked ? Texts.boosterAdsPicked : Texts.boosterAdsPick }
        Inset { x: 50; y: 210; width: parent.width - 100; height: 530 }

        Row {
            id: chests
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            spacing: 24

            Chest { id: left; number: 0; picked: root.picked }
            Chest { id: middle; number: 1; picked: root.picked }
            Chest { id: right; number: 2; picked: root.picked }
        }

        Stack {
            id: choices
            y: 776
            width: parent.width
            visible: false

            AdButton { objectName: "takeAll"; width: 660; text: Texts.boosterAdsTakeAll; visible: root.offersAll; spamFree: true; onClicked: popup.ClickCollectAll() }
            TextButton { objectName: "takeChest"; height: root.offersAll ? 124 : 156; text: Texts.boosterAdsTake; onClicked: popup.ClickCollect() }
        }
    }

    RewardFlightLayer { id: flights }
}
