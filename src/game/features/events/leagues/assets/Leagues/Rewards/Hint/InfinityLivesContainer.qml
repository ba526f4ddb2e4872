import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root

    width: 120
    height: 132

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
