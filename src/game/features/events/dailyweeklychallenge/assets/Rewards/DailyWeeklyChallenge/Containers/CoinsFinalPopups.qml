import QtQuick
import Wayfarer

// A reward of the challenge's popups.
RewardContainerFrame {
    id: root

    width: 190
    height: 220

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "#,##" }
}
