import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 130
    height: 118

    ShopPopupBoostersRewardContainer { viewRoot: root.iconRoot; value: root.amountLabel; format: "×{0}" }
}
