import QtQuick
import Wayfarer

// The streak's multiplier, while it is above 1.
Item {
    property alias size: flame.size

    width: flame.size
    height: flame.size

    WinStreakMultiplierView { multObj: flame; multText: flame.label }
    WinStreakFlame { id: flame; objectName: "streakBadge"; visible: false }
}
