import QtQuick
import Wayfarer

// A reward of a step of the endless offer.
RewardContainerFrame {
    id: root
    width: 112; height: 124

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
