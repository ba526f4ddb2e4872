import QtQuick
import Wayfarer

// Flies into the coins of the win popup's rewards panel.
WinFlyer {
    objectName: "winStreakIcon"
    width: 220
    height: 220
    targets: ["WinPopupCoins"]

    WinStreakMultiplierSimpleView { text: flame.label }
    Glow { anchors.centerIn: parent; size: 340 }
    WinStreakFlame { id: flame; size: 220 }
}
