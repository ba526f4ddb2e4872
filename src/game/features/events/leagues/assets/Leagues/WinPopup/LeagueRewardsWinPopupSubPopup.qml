import QtQuick
import Wayfarer

// The league after a win: the table as it was, the level's league points flying into the player's row, and the row
// climbing to its new place. Offline, the row stands aside with a hint.
Item {
    id: root

    objectName: "leaguesWinBlock"
    anchors.fill: parent

    LeaguesMembersWinPopupSubPopupView {
        animator: animator
        panel: panel
        rewardsPanel: rewards
        additionalRewards: badges
        membersScroll: table.scroll
        noInternetMain: offline
        noInternetHint: offlineHint
        noInternetHintHasRewards: offlineHintResults
        noInternetPlayersContainer: aside
        showTime: 0.6
        hideTime: 0.25
        rewardsFlyAnimTime: 0.5
    }
    // A rewarded place's box tells what the place wins, as on the league screen.
    Binding { target: table.scroll; property: "hintView"; value: bubble }

    Animator {
        id: animator
        // Played once the panel's first rasters are made.
        Clip {
            name: "Show"; target: panel; duration: 380
            Keyframes { target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack }
            Keyframes { target: panel; opacity: [0, 1]; duration: 160 }
        }
        Clip { name: "Hide"; opacity: 0; duration: 240 }
        Clip { name: "Skip"; layer: 1; duration: 1 }
        Clip { name: "HideRewards"; layer: 2; target: rewards; opacity: 0.5; duration: 200 }
        Clip { name: "Continue"; layer: 3; duration: 1 }
    }

    Panel {
        id: panel
        x: 60; y: 560; width: 960; height: 960
        visible: false

        WinRewardsPanel { id: rewards; anchors.horizontalCenter: parent.horizontalCenter; y: 24; height: 220 }

        Item {
            x: 60; y: 258; width: 840; height: 60
            LeaguesIconsView { icon: icon; nameText: name }
            Picture { id: icon; width: 60; height: 60 }
            TitleLabel { id: name; x: 76; width: 500; height: 60; tone: Theme.purple; size: Theme.largeText }
        }

        LeaguesTable {
            id: table
            objectName: "leaguesWinTable"
            x: 30; y: 330; width: 900; height: 540

            // Where the league points fly: the player's row, which the table centres.
            Item { anchors.centerIn: parent; Spot { spotName: "WinPopupAlternativeFlyTarget" } }
        }

        Item {
            id: offline
            objectName: "leaguesWinOffline"
            x: 30; y: 700; width: 900; height: 240
            visible: false

            Pill { anchors.fill: parent; fill: Theme.inset }
            Item { id: aside; x: 0; y: 16; width: 900; height: 100 }
            Label { id: offlineHint; x: 40; y: 130; width: 820; height: 90; wrap: true; horizontalAlignment: Text.AlignHCenter; text: Texts.leaguesWinOfflineHint }
            Label { id: offlineHintResults; x: 40; y: 130; width: 820; height: 90; wrap: true; horizontalAlignment: Text.AlignHCenter; text: Texts.leaguesWinOfflineHintResults }
        }
    }

    WinAdditionalRewards { id: badges; y: 420 }
    LeaguesRewardsBubble { id: bubble }
}
