import QtQuick
import Wayfarer

// A reward of the time task's won race.
RewardContainerFrame {
    id: root
    width: 180; height: 198

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
