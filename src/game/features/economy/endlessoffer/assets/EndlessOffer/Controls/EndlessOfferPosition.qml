import QtQuick
import Wayfarer

// One step of the endless offer: its rewards, or a chest that hides them, and the button that takes it. The button is
// also the buy button of the step's product widget.
Item {
    id: root

    readonly property alias view: position
    readonly property alias widget: widget
    property bool first: false

    width: 860
    height: first ? 200 : 150

    EndlessOfferPositionView {
        id: position
        purchaseSpawner: spawner
        container: rewards
        hintContainer: hintRewards
        defaultChest: chest
        specialChest: specialChest
        infoButton: info
        button: take
        buttonHighlight: glow
        buttonLock: lock
        loading: spinner
        buttonBlocker: blocker
        buttonText: take.label
    }
    PaymentItemComponent { id: widget; buyButton: take; priceText: ({text: take.label, format: "${0}"}) }
    EndlessOfferPurchaseSpawner { id: spawner }

    Card {
        anchors.fill: parent
        opacity: lock.visible ? 0.85 : 1

        Row { id: rewards; objectName: "stepRewards"; x: 28; anchors.verticalCenter: parent.verticalCenter; spacing: 4 }

        Item {
            id: chest
            x: 40; width: 150; height: parent.height
            visible: false

            EndlessOfferChest { animator: chestAnimator }
            Animator { id: chestAnimator; Clip { name: "Open"; duration: 600; Keyframes { target: chestIcon; scale: [1, 1.25, 1] } ClipEvent { at: 250; onFired: chestIcon.name = "ChestOpen" } } }
            Icon { id: chestIcon; anchors.centerIn: parent; name: "Chest"; size: Math.min(parent.height - 20, 130) }
        }
        Item {
            id: specialChest
            x: 40; width: 150; height: parent.height
            visible: false

            EndlessOfferChest { animator: specialAnimator }
            Animator { id: specialAnimator; Clip { name: "Open"; duration: 600; Keyframes { target: specialIcon; scale: [1, 1.25, 1] } ClipEvent { at: 250; onFired: specialIcon.name = "ChestPurpleOpen" } } }
            Icon { id: specialIcon; anchors.centerIn: parent; name: "ChestPurple"; size: Math.min(parent.height - 20, 130) }
        }
        RoundButton {
            id: info
            objectName: "stepInfo"
            x: 200; anchors.verticalCenter: parent.verticalCenter
            size: 76; icon: "Info"; tone: Theme.blue
            visible: false

            EndlessOfferButtonHintView { button: info; hint: hintAnimator }
        }

        Glow { id: glow; anchors.centerIn: take; size: take.width + 80; visible: false }
        TextButton {
            id: take
            objectName: "stepTake"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 270; height: root.first ? 130 : 110
            tone: Theme.green
            spamFree: true
        }
        Icon { id: lock; objectName: "stepLock"; anchors { right: take.right; top: take.top; margins: -18 } name: "Lock"; size: 64 }
        Spinner { id: spinner; anchors.centerIn: take; size: 70; visible: false }
        Item { id: blocker; anchors.fill: take; visible: false; ClickBlocker {} }
    }

    SpeechBubble {
        id: bubble
        objectName: "stepHint"
        x: 120; y: -height + 20; z: 5
        width: 560; height: 170
        visible: false
        onVisibleChanged: if (visible) opacity = 1

        Animator { id: hintAnimator; Clip { name: "Close"; target: bubble; opacity: [1, 0]; duration: 400 } }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: Theme.tinyText; text: Texts.endlessOfferChestHint }
        Row { id: hintRewards; anchors.centerIn: parent; anchors.verticalCenterOffset: 4; spacing: 2 }
    }
}
