import QtQuick
import Wayfarer

// The rush in the lobby: ready, resting, or a run's levels and time.
LobbyIcon {
    id: root

    objectName: "CoinsRushIcon"
    icon: "Coins3"
    tone: Theme.gold

    CoinsRushIconView {
        button: root.button
        readyToLaunchViews: [ready, readyBadge]
        cooldownViews: [cooldown]
        progressViews: [progress, steps, eventTime]
        cooldownTimer: cooldown.label
        eventTimer: eventTime.label
        progressText: steps.label
        progressImage: progress.fill
        lastChance: lastChance
    }
    LiveOpsMainPopupOpenButton { button: root }

    TimerPlate { id: ready; objectName: "coinsRushReady"; y: root.width - 32; width: root.width; height: 52; hasClock: false; text: Texts.coinsRushIconReady }
    Badge { id: readyBadge; x: root.width - width + 4; y: -6; size: 58; text: "!" }
    TimerPlate { id: cooldown; objectName: "coinsRushIconCooldown"; y: root.width - 32; width: root.width; height: 52; hasClock: false }

    ProgressRing { id: progress; objectName: "coinsRushIconProgress"; x: 8; y: 0; width: root.width - 16; thickness: 16; tone: Theme.green }
    Badge { id: steps; objectName: "coinsRushIconSteps"; x: -10; y: -6; size: 62; tone: Theme.green }
    TimerPlate { id: eventTime; objectName: "coinsRushIconTime"; y: root.width - 32; width: root.width; height: 52; hasClock: false }
    TimerPlate {
        id: lastChance
        objectName: "coinsRushIconLastChance"
        y: root.width - 32; width: root.width; height: 52
        visible: false
        hasClock: false
        fill: Theme.red.bottom
        text: Texts.coinsRushIconLastChance
    }
}
