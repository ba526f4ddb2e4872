import QtQuick
import Wayfarer

// The Play button, where boosters fly to. It glows above the screen while they arrive.
Item {
    id: root

    implicitWidth: 560
    implicitHeight: 190

    Item {
        id: body
        width: root.width
        height: root.height

        Glow { id: glow; x: (parent.width - size) / 2; y: (parent.height - size) / 2; size: 900; opacity: 0 }
        PlayLevelButton {
            anchors.fill: parent
            onClicked: tutorialTrigger.TriggerEvent()

            GameTutorialLocation { location: "LobbyNextLevelButton" }
            GameTutorialParticipant { participant: "LobbyNextLevelButton" }
            GameTutorialEventTrigger { id: tutorialTrigger; tutorialEvent: "LobbyNextLevelClicked" }
        }
        WinStreakBadge { x: parent.width - size * 0.66; y: -size * 0.45 }
    }

    Item {
        width: root.width
        height: root.height

        Spot { spotName: "LevelButton" }
        RewardAnimationSpotElementForLevelButton { animator: animator; buttonMainTransform: body; blockingObject: blocker }
        Animator {
            id: animator
            Clip { name: "GlowStart"; blend: true; target: glow; opacity: 1 }
            Clip { name: "GlowFinish"; blend: true; target: glow; opacity: 0 }
        }

        Item {
            id: blocker
            anchors.fill: parent
            ClickBlocker {}
        }
    }
}
