import QtQuick
import Wayfarer

// A reward of the challenge's popups.
RewardContainerFrame {
    id: root

    width: 90
    height: 100

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
