import QtQuick
import Wayfarer

// The rush in the lobby: ready, resting, or a run's levels and time. A state is made as it is first shown.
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
        cooldownTimer: cooldown.item ? cooldown.item.label : null
        eventTimer: eventTime.item ? eventTime.item.label : null
        progressText: steps.item ? steps.item.label : null
        progressImage: progress.item ? progress.item.fill : null
        lastChance: lastChance
    }
    LiveOpsMainPopupOpenButton { button: root }

    ShownLater {
        id: ready
        TimerPlate { objectName: "coinsRushReady"; y: root.width - 32; width: root.width; height: 52; hasClock: false; text: Texts.coinsRushIconReady }
    }
    ShownLater {
        id: readyBadge
        Badge { x: root.width - width + 4; y: -6; size: 58; text: "!" }
    }
    ShownLater {
        id: cooldown
        TimerPlate { objectName: "coinsRushIconCooldown"; y: root.width - 32; width: root.width; height: 52; hasClock: false }
    }

    ShownLater {
        id: progress
        ProgressRing { objectName: "coinsRushIconProgress"; x: 8; y: 0; width: root.width - 16; thickness: 16; tone: Theme.green }
    }
    ShownLater {
        id: steps
        Badge { objectName: "coinsRushIconSteps"; x: -10; y: -6; size: 62; tone: Theme.green }
    }
    ShownLater {
        id: eventTime
        TimerPlate { objectName: "coinsRushIconTime"; y: root.width - 32; width: root.width; height: 52; hasClock: false }
    }
    ShownLater {
        id: lastChance
        TimerPlate {
            objectName: "coinsRushIconLastChance"
            y: root.width - 32; width: root.width; height: 52
            hasClock: false
            fill: Theme.red.bottom
            text: Texts.coinsRushIconLastChance
        }
    }
}
