import QtQuick
import Wayfarer

// The endless offer's medallion: its badge counts the free steps ahead.
LobbyIcon {
    id: root

    objectName: "EndlessOfferIcon"
    icon: "ChestPurple"
    tone: Theme.gold
    badge.objectName: "EndlessOfferBadge"

    EndlessOfferIconView { notification: root.badge; notificationAmountText: root.badge.label }
    LiveOpsMainPopupOpenButton { button: root }
    LiveOpsViewTimer { text: root.label }
}
