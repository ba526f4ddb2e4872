import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 150; height: 165

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
