import QtQuick
import Wayfarer

// The endless offer: a path of steps, the lowest of which can be taken now; free ones with a tap, the others bought.
PopupBase {
    id: root

    backdrop: dimmer
    body: content

    EndlessOfferPopupView {
        closeButton: cross
        animator: reel
        profilePhoto: avatar.avatar
        profileBackground: avatar.background
        characterParts: [pennant]
        positions: [p0.view, p1.view, p2.view, p3.view, p4.view, p5.view]
        rewardAnimationContainer: flights
        paymentItems: items
    }
    LiveOpsPaymentItems { id: items; paymentItems: [p0.widget, p1.widget, p2.widget, p3.widget, p4.widget, p5.widget] }
    EndlessOfferPopupViewAnalytics { paymentItems: [p0.widget, p1.widget, p2.widget, p3.widget, p4.widget, p5.widget] }
    LiveOpsViewTimer { text: timer.label }

    Dimmer { id: dimmer }

    Item {
        id: content
        objectName: "endlessOfferPopup"
        anchors.centerIn: parent
        width: 960
        height: 1390

        Panel { anchors.fill: parent }
        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: -66; tone: Theme.gold; text: Texts.endlessOfferTitle }
        CloseButton { id: cross; objectName: "close"; x: parent.width - width * 0.7; y: -height * 0.3 }

        Item {
            x: 50; y: 90; width: parent.width - 100; height: 170

            ProfileAvatar { id: avatar; width: 150; height: 150; anchors.verticalCenter: parent.verticalCenter }
            Picture { id: pennant; x: 110; y: 100; width: 60; height: 60; source: "Profile/Circle" }
            Label { x: 180; y: 20; width: parent.width - 180; wrap: true; height: 90; text: Texts.endlessOfferHint }
            TimerPlate { id: timer; objectName: "endlessOfferTimer"; x: 180; y: 116 }
            Item { anchors { right: parent.right; top: parent.top } width: 10; height: 10; Spot { spotName: "EndlessOfferEndPointUp" } }
        }

        // The path: the step to take at the foot, the next ones above it.
        Item {
            id: path
            x: 50; y: 290; width: parent.width - 100; height: 1050
            clip: true

            Column {
                id: steps
                width: parent.width
                anchors.bottom: parent.bottom
                spacing: 16

                EndlessOfferPosition { id: p5; width: parent.width }
                EndlessOfferPosition { id: p4; width: parent.width }
                EndlessOfferPosition { id: p3; width: parent.width }
                EndlessOfferPosition { id: p2; width: parent.width }
                EndlessOfferPosition { id: p1; width: parent.width }
                EndlessOfferPosition { id: p0; objectName: "endlessStep0"; width: parent.width; first: true }
            }
            Item { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 10; height: 10; Spot { spotName: "EndlessOfferEndPointDown" } }
        }

        Animator {
            id: reel
            Clip { name: "ReelStart"; duration: 500; Keyframes { target: p0; opacity: [1, 0.2]; scale: [1, 1.05] } SoundSystemAnimatorComponent { eventName: "Whoosh" } }
            Clip { name: "ReelEnd"; duration: 450; Keyframes { target: steps; shiftY: [-166, 0]; easing.type: Easing.OutBack } Keyframes { target: p0; opacity: [1, 1]; scale: [1, 1] } }
            Clip { name: "ReelEndChest"; duration: 600; Keyframes { target: steps; shiftY: [-166, 0]; easing.type: Easing.OutBack } Keyframes { target: p0; opacity: [1, 1]; scale: [1, 1] } SoundSystemAnimatorComponent { eventName: "Reward" } }
        }
    }

    Item {
        anchors.fill: parent

        RewardAnimationEndlessOfferContainer { id: flights; rewardBezierCurves: RewardFlights.curves; glowContainer: lifted }
        Item { id: lifted; anchors.fill: parent }
    }
}
