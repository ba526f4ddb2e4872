import QtQuick
import Wayfarer

// A reward of the time task's running race.
RewardContainerFrame {
    id: root
    width: 130; height: 143

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
