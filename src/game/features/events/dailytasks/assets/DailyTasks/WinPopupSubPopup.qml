import QtQuick
import Wayfarer

// The daily tasks after a win: the level's rewards, each task's bar, and the rewards of those the win completed.
Item {
    id: root

    objectName: "dailyTasksWinBlock"
    anchors.fill: parent

    DailyTasksWinPopupSubPopupView {
        animator: animator
        additionalRewardsPanel: badges
        rewardsPanel: rewards
        rewardsPanelFlyObj: carriedFlyer
        dailyTasksContainer: tasks
        dailyTasksPopupItemViewContainer: rows
        dailyTasksPopupItemViewPrefab: "DailyTasks/TaskRow"
        additionalViewParent: offer
        showTime: 0.5
        hideTime: 0.25
        dailyTasksRewardsFlyAnimTime: 0.5
        additionalViewSwitchAnimTime: 0.3
    }

    Animator {
        id: animator
        initial: "Show"
        Clip {
            name: "Show"; target: panel; duration: 380
            Keyframes { target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack }
            Keyframes { target: panel; opacity: [0, 1]; duration: 160 }
        }
        Clip { name: "Hide"; opacity: 0; duration: 240 }
        Clip { name: "Skip"; layer: 1; duration: 1 }
        Clip { when: "Progress"; layer: 2; target: title; scale: [1, 1.08, 1]; duration: 400 }
    }

    Panel {
        id: panel
        x: 60; y: 610; width: 960; height: 870

        // At the end the panel is handed on to the sequence, which carries it to the next block.
        Item {
            id: carried
            objectName: "dailyTasksWinRewards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: rewards.width
            height: rewards.height

            MahjongGameWinPopupFlyObjectContainerView { id: carriedFlyer; flyObjects: [carriedFlight] }
            MahjongGameWinPopupFlyObjectView {
                id: carriedFlight
                flySpotTargets: []
                afterAdded: [hold]
                beforeFly: [hold]
                isDestroyAfterFly: true
            }
            // The next block's own panel springs up in its place as this one fades.
            DailyTasksCarriedRewardsPanel { id: hold; holdTime: 0.3; fadeTime: 0.3 }

            WinRewardsPanel { id: rewards; height: 230 }
        }

        Item {
            id: tasks
            x: 80; y: 290; width: 800; height: 560

            TitleLabel { id: title; width: parent.width; height: 60; size: Theme.largeText; tone: Theme.green; text: Texts.dailyTasksWinTitle }
            Column { id: rows; y: 74; spacing: 8 }
        }
    }

    // The rewarded-ad offer fills the screen, as in every block of the win popup.
    Item { id: offer; anchors.fill: parent; opacity: 0 }

    WinAdditionalRewards { id: badges; y: 470 }
}
