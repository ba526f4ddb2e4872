import QtQuick
import Wayfarer

Item {
    width: 124
    height: 124

    ShopPopupBoostersRewardContainer { viewRoot: place }
    Item { id: place; anchors.centerIn: parent; width: 116; height: 116 }
}
