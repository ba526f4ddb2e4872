import QtQuick
import Wayfarer

// The lobby icon: the chests ready to claim on its badge, a shade once every chest is claimed, and the time to the
// next day's chests.
LobbyIcon {
    id: root

    objectName: "AdsDailyProgressIcon"
    icon: "PlayAd"
    tone: Theme.purple

    AdsDailyProgressIconView { chestCount: root.badge; chestCountText: root.badge.label; timerText: root.label; shadow: shade }
    LiveOpsMainPopupOpenButton { button: root }

    Pill {
        id: shade
        objectName: "AdsDailyProgressShade"
        x: 8
        width: root.width - 16
        height: width
        fill: Theme.shade
        visible: false
    }
}
