import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 150
    height: 160

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
