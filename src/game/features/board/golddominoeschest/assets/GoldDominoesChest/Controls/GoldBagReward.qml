import QtQuick
import Wayfarer

// A bag of gold in the win popup.
Item {
    id: root

    property alias picture: bag.name

    objectName: "goldBag"
    width: 220
    height: 220

    GoldDominoesChestWinPopupAdditionalRewardView { animator: animator; rewardSpawnPosition: mouth; animationTime: 0.6 }
    Animator {
        id: animator

        Clip {
            name: "Enter"; duration: 600
            Keyframes { target: bag; scale: [1, 0.85, 1.25, 1.1]; rotation: [0, -12, 10, -6, 0] }
            ClipEvent { at: 400; onFired: glitter.play() }
            SoundSystemAnimatorComponent { eventName: "Coins" }
        }
    }

    Glow { anchors.centerIn: parent; size: 300 }
    Icon { id: bag; anchors.centerIn: parent; size: 190 }
    Item {
        id: mouth
        x: 110; y: 50

        Burst { id: glitter; autoPlay: false; colors: [Theme.gold.top, Theme.white] }
    }
}
