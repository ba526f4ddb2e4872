import QtQuick
import Wayfarer

// The balance over a popup's dimmer, where the board has its own. Give it the popup's root as its `parent`.
Item {
    anchors.fill: parent

    SafeZone {}

    CoinsCounter {
        x: (parent.width + 1080) / 2 - Theme.margin - width
        y: 40
        width: 300
        hasPlus: false
        endSpot: "InterruptionCoins"
        panelSpot: "InterruptionCoinsPanel"
    }
}
