import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
