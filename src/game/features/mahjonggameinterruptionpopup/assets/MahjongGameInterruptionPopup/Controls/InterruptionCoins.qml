import QtQuick
import Wayfarer

// The balance over a popup's dimmer, where the board has its own. Give it the popup's root as its `parent`.
Item {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1080

    CoinsCounter {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 40
        width: 300
        hasPlus: false
        endSpot: "InterruptionCoins"
        panelSpot: "InterruptionCoinsPanel"
    }
}
