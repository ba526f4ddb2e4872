import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "streakAtStake"

    MahjongGameInterruptionStreakView { streakMultiplierText: flame.label; streakMultiplierTemplate: "x{0}" }
    WinStreakFlame { id: flame; size: parent.width }
}
