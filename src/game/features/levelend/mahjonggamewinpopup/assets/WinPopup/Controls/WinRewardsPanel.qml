import QtQuick
import Wayfarer

// The rewards of a win, in one row that closes up when it gets crowded. Views take it as their rewards panel.
Inset {
    id: root

    objectName: "winRewards"
    width: 800
    height: 270

    MahjongGameWinPopupRewardsPanelView {
        rewardsContainer: layout
        rewardsVisibleContainer: shelf
        rewardAddAnimTime: 0.5
        onAmountChanged: (item, gain) => {
            sparks.x = item.mapToItem(root, item.width / 2, 0).x
            animator.setTrigger("Added")
            if (gain) {
                added.text = gain
                added.x = sparks.x + 40
                animator.setTrigger("Gained")
            }
        }
    }
    Animator {
        id: animator
        Clip {
            name: "Added"; target: shelf; scale: [1, 1.1, 1]; duration: 260
            onEntered: sparks.play()
            SoundSystemAnimatorComponent { eventName: "Coin" }
        }
        Clip {
            name: "Gained"; layer: 1; target: added; duration: 900
            opacity: [0, 1, 1, 0]; shiftY: [0, -16, -28, -36]; scale: [0.6, 1.1, 1, 1]; times: [0, 0.2, 0.7, 1]
        }
    }

    Item {
        id: shelf
        anchors.fill: parent

        CustomLayoutGroup { id: layout; rowGroups: [row]; visibleContainer: shelf; maxInRow: 8 }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: children.length > 3 ? (root.width - 30 - children.length * 200) / (children.length - 1) : 40
        }
    }
    Burst { id: sparks; y: parent.height / 2; autoPlay: false }
    TitleLabel { id: added; objectName: "winGain"; y: 40; size: Theme.largeText; tone: Theme.gold; opacity: 0 }
}
