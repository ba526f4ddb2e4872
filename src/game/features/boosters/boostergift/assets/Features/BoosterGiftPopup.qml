import QtQuick
import Wayfarer

PopupBase {
    id: root

    // Centres whichever reward view it is given.
    component Holder: Item {
        width: 360
        height: 200
        visible: false
        onChildrenChanged: if (children.length > 1) children[children.length - 1].anchors.centerIn = this

        Inset { anchors.fill: parent }
    }

    backdrop: dimmer
    body: content

    BoosterGiftRewardsPopupView {
        closeButton: claim
        boosterHolders: [first, second, third, fourth]
        rewardAnimationContainer: flights.container
        animator: animator
    }

    Dimmer { id: dimmer }

    Item {
        id: content
        objectName: "boosterGift"
        anchors.centerIn: parent
        width: 930
        height: stack.y + stack.height + 88

        Spot { spotName: "BoosterGift" }
        SoundSystemEventComponent { eventName: "Reward"; invokeOnEnable: true }

        Animator {
            id: animator
            initial: "Idle"

            // A wobble, then a rest in which the gift holds still and asks for no frame but the one that ends it.
            Clip { name: "Idle"; target: gift; rotation: [0, -5, 5, -3, 0]; duration: 1200; next: "Rest" }
            Clip { name: "Rest"; target: gift; rotation: [0, 0]; duration: 600; rate: 1; next: "Idle" }
            Clip { name: "Hide"; opacity: 0; scale: 0.8; duration: 200 }
        }

        Panel { anchors.fill: parent }
        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: -66; tone: Theme.gold; text: Texts.boosterGiftTitle }

        Stack {
            id: stack
            x: 60
            y: 110
            width: parent.width - 120

            Item {
                width: parent.width
                height: 330

                Rays { anchors.centerIn: parent; size: 480 }
                Icon { id: gift; anchors.centerIn: parent; name: "Gift"; size: 290 }
            }
            Label { width: parent.width; wrap: true; text: Texts.boosterGiftText }
            Row {
                spacing: 24

                Holder { id: first }
                Holder { id: second }
            }
            Row {
                spacing: 24

                Holder { id: third }
                Holder { id: fourth }
            }
            TextButton { id: claim; objectName: "claimGift"; text: Texts.boosterGiftClaim }
        }
    }

    RewardFlightLayer { id: flights; container.startSpotVariant: "BoosterGift" }
}
