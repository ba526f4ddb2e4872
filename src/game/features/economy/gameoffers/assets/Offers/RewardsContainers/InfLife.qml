import QtQuick
import Wayfarer

// A deal's unlimited lives, with their time.
RewardContainerFrame {
    id: root
    width: 150; height: 150

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
