import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 92; height: 118

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
