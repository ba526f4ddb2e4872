import QtQuick
import Wayfarer

// The tug match in the lobby: ready, cooling down, under way with its round and time, or offline.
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
        cooldownTimer: cooldown.label
        eventTimer: eventTimer.label
        progressText: round.label
        progressImage: progress.fill
    }
    LiveOpsMainPopupOpenButton { button: root }

    Picture { x: 30; y: 22; width: 116; height: 116; source: "TugMatch/Rope" }
    ProgressRing { id: progress; objectName: "tugMatchIconProgress"; x: 8; y: 0; width: 160; tone: Theme.green; visible: false }
    Badge { id: ready; objectName: "tugMatchIconReady"; x: root.width - width + 4; y: -6; icon: "Exclamation"; size: 58; visible: false }
    Badge { id: round; objectName: "tugMatchIconRound"; x: root.width - width + 4; y: -6; tone: Theme.green; size: 58; text: "{0}"; visible: false }
    Badge { id: offline; objectName: "tugMatchIconOffline"; x: root.width - width + 4; y: -6; tone: Theme.grey; icon: "Wifi"; size: 58; visible: false }
    TimerPlate { id: cooldown; objectName: "tugMatchIconCooldown"; y: root.width - 32; width: root.width; height: 52; hasClock: false; visible: false }
    TimerPlate { id: eventTimer; objectName: "tugMatchIconTimer"; y: root.width - 32; width: root.width; height: 52; hasClock: false; visible: false }
}
