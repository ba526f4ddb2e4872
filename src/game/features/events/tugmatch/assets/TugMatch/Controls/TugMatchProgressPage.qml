import QtQuick
import Wayfarer

// The running match: both sides, the rope between them, the round's chest and the way to play.
Item {
    id: root

    readonly property alias view: page
    property var closeButton: null
    property bool hasPlay: true

    implicitWidth: 810
    implicitHeight: 860

    TugMatchProgressView {
        id: page
        animator: animator
        closeButton: root.closeButton
        closeTime: 0.25
        infoButton: info
        tableButton: bracket
        buttonsGroup: buttons
        playButtons: [play]
        timer: timer.label
        stage: stageTitle
        offlineView: offline
        viewToOff: [match, buttons]
        rewardsContainer: rewardsRow
        rewardsBoxes: [chest0, chest1, chest2]
        player: playerFace.view
        opponent: opponentFace.view
        playerName: playerName
        opponentName: opponentName
        playerProgressText: playerCount
        opponentProgressText: opponentCount
        playerBar: playerBar
        opponentBar: opponentBar
        separator: knot
        zeroLength: 340
        loseByTime: byTime.view
        loseByOpponent: byOpponent.view
        tutorialComponentView: tutorial
        winStageAnimTime: 0.9
        allActivityEndedWaitTime: 0.3
    }
    // Only where Play is at hand, as the tutorial ends on it.
    Item { visible: root.hasPlay; TugMatchTutorialComponentView { id: tutorial; tutorId: "TugMatch"; awaitTimeSec: 0.5 } }

    Animator {
        id: animator
        initial: "Idle"
        // Also where a page shown again starts: it must undo the last hiding.
        Clip { name: "Idle"; target: match; scale: 1; duration: 1; Keyframes { target: root; opacity: 1 } }
        // The side ahead leans back and hauls; the other is dragged a step towards it.
        Clip {
            name: "PlayerPull"; target: ropeArea; shiftX: [0, -24, 0]; duration: 500; easing.type: Easing.OutQuad
            Keyframes { target: playerFace; rotation: [0, -12, 0]; shiftX: [0, -10, 0] }
            Keyframes { target: opponentFace; rotation: [0, -8, 0]; shiftX: [0, -18, 0] }
        }
        Clip {
            name: "EnemyPull"; target: ropeArea; shiftX: [0, 24, 0]; duration: 500; easing.type: Easing.OutQuad
            Keyframes { target: opponentFace; rotation: [0, 12, 0]; shiftX: [0, 10, 0] }
            Keyframes { target: playerFace; rotation: [0, 8, 0]; shiftX: [0, 18, 0] }
        }
        Clip {
            name: "Win"; target: playerFace; scale: [1, 1.25, 1]; duration: 800; easing.type: Easing.OutBack
            SoundSystemAnimatorComponent { eventName: "Win" }
            Keyframes { target: playerFace; shiftY: [0, -30, 0, -14, 0]; duration: 800 }
            Keyframes { target: opponentFace; rotation: [0, 14, 0]; opacity: [1, 0.6, 1]; duration: 800 }
        }
        Clip {
            name: "Lose"; target: opponentFace; scale: [1, 1.2, 1]; duration: 500
            Keyframes { target: opponentFace; shiftY: [0, -24, 0] }
            Keyframes { target: playerFace; rotation: [0, -14, 0] }
        }
        Clip { name: "Tie"; target: timer; scale: [1, 1.2, 1]; duration: 500 }
        Clip { name: "Hide"; opacity: [1, 0]; duration: 240 }
    }

    Item {
        id: match
        anchors.fill: parent

        TitleLabel { id: stageTitle; objectName: "tugMatchStage"; x: 0; y: 0; width: 400; height: 80; size: Theme.titleText; tone: Theme.blue; text: Texts.tugMatchStage }
        TimerPlate { id: timer; objectName: "tugMatchTimer"; x: parent.width - width; y: 8; width: 300; height: 66 }

        // The result panels take the sides over as they show.
        Item {
            y: 100; width: parent.width; height: 300
            Item {
                id: sides
                width: parent.width; height: parent.height
                GameTutorialLocation { location: "TugMatchProgress" }
                GameTutorialParticipant { participant: "TugMatchFirst" }

                TugMatchSide { id: playerFace; x: 40; y: 0 }
                Label { id: playerName; objectName: "tugMatchPlayerName"; x: 0; y: 180; width: 280; height: 50; size: Theme.smallText }
                Label { id: playerCount; objectName: "tugMatchPlayerCount"; x: 0; y: 230; width: 280; height: 60; bold: true; size: Theme.largeText; color: Theme.blue.bottom }
                TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 160; height: 90; size: Theme.titleText; tone: Theme.gold; text: Texts.tugMatchVs }
                TugMatchSide { id: opponentFace; x: parent.width - width - 40; y: 0 }
                Label { id: opponentName; objectName: "tugMatchOpponentName"; x: parent.width - 280; y: 180; width: 280; height: 50; size: Theme.smallText }
                Label { id: opponentCount; objectName: "tugMatchOpponentCount"; x: parent.width - 280; y: 230; width: 280; height: 60; bold: true; size: Theme.largeText; color: Theme.red.bottom }
            }
        }

        Item {
            id: ropeArea
            objectName: "tugMatchRope"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 420; width: 680; height: 64

            Pill { id: playerBar; x: 0; y: 12; width: 340; height: 40; fill: Theme.blue.top }
            Pill { id: opponentBar; x: parent.width - width; y: 12; width: 340; height: 40; fill: Theme.red.top }
            Picture { id: knot; x: parent.width / 2 - width / 2; y: -18; width: 44; height: 74; source: "TugMatch/Knot" }
        }

        Item {
            id: prize
            y: 510; width: parent.width; height: 180
            Label { width: parent.width; height: 40; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchStageRewards }
            Item {
                id: chests
                x: 60; y: 40; width: 140; height: 140
                GameTutorialLocation { location: "TugMatchChest" }
                GameTutorialParticipant { participant: "TugMatchSecond" }
                Icon { id: chest0; anchors.centerIn: parent; name: "Chest"; size: 130; visible: false }
                Icon { id: chest1; anchors.centerIn: parent; name: "ChestBlue"; size: 130; visible: false }
                Icon { id: chest2; anchors.centerIn: parent; name: "ChestPurple"; size: 130; visible: false }
            }
            Row { id: rewardsRow; x: 230; y: 44; height: 132; spacing: 14 }
        }

        Item {
            id: buttons
            y: parent.height - 130; width: parent.width; height: 130

            IconButton {
                id: info; objectName: "tugMatchInfo"; x: 0; y: -4; icon: "Info"; tone: Theme.blue
                GameTutorialLocation { location: "TugMatchHint" }
            }
            IconButton { id: bracket; objectName: "tugMatchBracket"; x: 130; y: -4; icon: "Tasks"; tone: Theme.purple }
            TextButton {
                id: play
                objectName: "tugMatchPlay"
                x: parent.width - width; y: 0; width: 420; height: 124
                visible: root.hasPlay
                text: Texts.tugMatchPlay
                GameTutorialLocation { location: "TugMatchPlayButton" }
                GameTutorialParticipant { participant: "TugMatchThird" }
                GameTutorialEventTrigger { id: playTrigger; tutorialEvent: "TugMatchPlayButtonClicked" }
                onClicked: { playTrigger.TriggerEvent(); page.PlayButtonClicked() }
            }
        }
    }

    Item {
        id: offline
        objectName: "tugMatchProgressOffline"
        anchors.fill: parent
        visible: false
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 200; name: "Wifi"; size: 140; color: Theme.grey.top }
        Label { y: 380; width: parent.width; height: 140; wrap: true; text: Texts.tugMatchOffline }
    }

    TugMatchResultPanel { id: byOpponent; objectName: "tugMatchLostByOpponent"; icon: "HeartBroken"; text: Texts.tugMatchLostByOpponent; participants: [sides] }
    TugMatchResultPanel { id: byTime; objectName: "tugMatchLostByTime"; icon: "Hourglass"; text: Texts.tugMatchLostByTime; participants: [sides] }
}
