import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "goldAtStake"

    MahjongGameInterruptionChestView { chestViews: [small, big] }
    Icon { id: small; objectName: "Small"; name: "GoldDominoesChest/BagSmall"; size: parent.width }
    Icon { id: big; objectName: "Big"; name: "GoldDominoesChest/BagBig"; size: parent.width }
}
