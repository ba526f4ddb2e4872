import QtQuick
import Wayfarer

// The tug match in the lobby: ready, cooling down, under way with its round and time, or offline. A state is made as
// it is first shown.
LobbyIcon {
    id: root

    objectName: "TugMatchIcon"
    icon: ""
    tone: Theme.blue

    TugMatchIconView {
        button: root
        offlineViews: [offline]
        readyToLaunchViews: [ready]
        cooldownViews: [cooldown]
        progressViews: [progress, round, eventTimer]
        cooldownTimer: cooldown.item ? cooldown.item.label : null
        eventTimer: eventTimer.item ? eventTimer.item.label : null
        progressText: round.item ? round.item.label : null
        progressImage: progress.item ? progress.item.fill : null
    }
    LiveOpsMainPopupOpenButton { button: root }

    Picture { x: 30; y: 22; width: 116; height: 116; source: "TugMatch/Rope" }
    ShownLater {
        id: progress
        ProgressRing { objectName: "tugMatchIconProgress"; x: 8; y: 0; width: 160; tone: Theme.green }
    }
    ShownLater {
        id: ready
        Badge { objectName: "tugMatchIconReady"; x: root.width - width + 4; y: -6; icon: "Exclamation"; size: 58 }
    }
    ShownLater {
        id: round
        Badge { objectName: "tugMatchIconRound"; x: root.width - width + 4; y: -6; tone: Theme.green; size: 58; text: "{0}" }
    }
    ShownLater {
        id: offline
        Badge { objectName: "tugMatchIconOffline"; x: root.width - width + 4; y: -6; tone: Theme.grey; icon: "Wifi"; size: 58 }
    }
    ShownLater {
        id: cooldown
        TimerPlate { objectName: "tugMatchIconCooldown"; y: root.width - 32; width: root.width; height: 52; hasClock: false }
    }
    ShownLater {
        id: eventTimer
        TimerPlate { objectName: "tugMatchIconTimer"; y: root.width - 32; width: root.width; height: 52; hasClock: false }
    }
}
