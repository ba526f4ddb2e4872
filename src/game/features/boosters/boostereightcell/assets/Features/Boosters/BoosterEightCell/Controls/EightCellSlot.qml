import QtQuick
import Wayfarer

// Lies on the hand's eighth slot.
Item {
    id: root

    required property Item slot
    required property Item overlay

    objectName: "eightCell"
    x: slot.parent.x + slot.x
    y: slot.parent.y + slot.y
    width: slot.width
    height: slot.height

    BoosterEightCellView { leftLabel: left; lock: lock; hintAnimator: hint.animator; closeHintButton: catcher }
    BoosterEightCellTutorialComponentView { tutorId: "BoosterEightCell"; awaitTimeSec: 2.5 }
    GameTutorialLocation { location: "EightCellBooster" }

    Item {
        width: root.width
        height: root.height

        Spot { spotName: "EightCell" }
        RewardAnimationSpotElement { glowElement: glow }
        GameTutorialParticipant { participant: "BoosterEightCell" }

        Glow { id: glow; anchors.centerIn: parent; size: 320; visible: false }
        Icon { id: lock; objectName: "lock"; anchors.centerIn: parent; name: "Lock"; size: 84 }

        Item {
            anchors.fill: parent

            Badge {
                id: count
                label.objectName: "count"
                anchors { right: parent.right; rightMargin: -22 }
                y: -42
                size: 60

                RewardAnimationLabel { id: left; text: count.label }
            }
        }
    }

    // Under the tiles, unlike the rest.
    Icon { parent: root.slot; anchors.centerIn: parent; name: "Plus"; size: 56; opacity: 0.4; visible: !lock.visible }

    BoosterBubble {
        id: hint
        lean: -210
        text: Texts.boosterEightCellEmpty
        clips: Clip { name: "Close"; scale: 0.7; opacity: 0; duration: 150; ClipEvent { name: "HideHint" } }

        BoosterEightCellViewAnimationTriggerReceiver { hint: hint }
    }
    BoosterHintCatcher { id: catcher; parent: root.overlay }
}
