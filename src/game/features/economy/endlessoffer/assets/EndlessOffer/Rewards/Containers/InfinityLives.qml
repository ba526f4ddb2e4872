import QtQuick
import Wayfarer

// A reward of a step of the endless offer.
RewardContainerFrame {
    id: root
    width: 112; height: 124

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
