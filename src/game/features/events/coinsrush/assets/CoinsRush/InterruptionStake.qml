import QtQuick
import Wayfarer

// The run that giving up would lose, with its step.
InterruptionStake {
    objectName: "coinsRushAtStake"

    MahjongGameInterruptionCoinsRushView { progressText: steps.label }
    Icon { anchors.centerIn: parent; name: "Coins5"; size: parent.width * 0.9 }
    Badge { id: steps; anchors.right: parent.right; anchors.bottom: parent.bottom; size: 110; tone: Theme.green }
}
