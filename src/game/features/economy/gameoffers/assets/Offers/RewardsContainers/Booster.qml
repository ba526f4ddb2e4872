import QtQuick
import Wayfarer

// A booster of a deal, with its count.
RewardContainerFrame {
    id: root
    width: 130; height: 150

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
