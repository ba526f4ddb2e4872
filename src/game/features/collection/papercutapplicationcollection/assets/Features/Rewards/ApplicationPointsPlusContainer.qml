import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }

    Badge { anchors.right: root.iconRoot.right; size: root.height * 0.3; icon: "Plus"; tone: Theme.green }
}
