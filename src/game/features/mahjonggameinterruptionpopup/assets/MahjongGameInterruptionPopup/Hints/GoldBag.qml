import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "goldAtStake"

    MahjongGameInterruptionChestView { chestViews: [small, big] }
    Icon { id: small; objectName: "Small"; name: "Coins3"; size: parent.width }
    Icon { id: big; objectName: "Big"; name: "Coins4"; size: parent.width }
}
