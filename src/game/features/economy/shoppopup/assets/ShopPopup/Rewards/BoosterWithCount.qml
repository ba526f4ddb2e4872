import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 130
    height: 118
    amountLabel.size: Theme.bodyText
    // Alone in the last row of a two-column grid, it stands in the middle.
    transform: Translate { x: root.parent?.columns === 2 && root.Positioner.isLastItem && root.Positioner.index === 2 ? root.width / 2 : 0 }

    ShopPopupBoostersRewardContainer { viewRoot: root.iconRoot; value: root.amountLabel; format: "×{0}" }
}
