import QtQuick
import Wayfarer

// The badges of a win, on both sides of the cat. Views take it as their additional rewards view.
Item {
    component Slot: Item {
        id: slot

        required property string type
        property string curve: "Arc"

        width: 220
        height: 220
        visible: false

        WinPopupSubPopupAdditionalRewardsItem {
            mainContainer: slot
            flyContainer: place
            rewardType: slot.type
            rewardsBezierCurveId: slot.curve
        }
        Item {
            id: place
            anchors.fill: parent

            Animator {
                initial: "Appear"
                Clip { name: "Appear"; scale: [0, 1]; duration: 320; easing.type: Easing.OutBack }
            }
        }
    }

    width: 1080
    height: 220

    WinPopupSubPopupAdditionalRewardsView {
        items: [firstTry, streak, gold]
        rewardFlyAnimTime: 0.5
        multiplierFlyAnimTime: 0.5
        delayBetweenRewardsTime: 0.3
    }

    Slot { id: firstTry; type: "FirstAttempt"; x: 20; y: -170 }
    Slot { id: streak; type: "WinStreak"; x: 100 }
    Slot { id: gold; type: "GoldenDominoesChest"; x: 760; curve: "ArcBack" }
}
