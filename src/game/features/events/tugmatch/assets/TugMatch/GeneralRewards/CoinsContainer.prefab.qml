import QtQuick
import Wayfarer

// A reward of a tug match round, as the match's pages list it.
RewardContainerFrame {
    id: root
    width: 120; height: 132

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
