import QtQuick
import Wayfarer

// A reward of the challenge's popups.
RewardContainerFrame {
    id: root

    width: 92
    height: 116

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "#,##" }
}
