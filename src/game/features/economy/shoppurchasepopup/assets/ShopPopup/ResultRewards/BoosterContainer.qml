import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root

    // The removal of ads has no amount.
    amountLabel.opacity: iconRoot.children[0]?.currency === "PermanentNoAds" ? 0 : 1

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×0" }
}
