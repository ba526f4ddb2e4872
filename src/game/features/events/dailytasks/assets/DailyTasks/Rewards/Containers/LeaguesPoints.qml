import QtQuick
import Wayfarer

// A daily task's reward in its popup.
RewardContainerFrame {
    id: root
    width: 120; height: 132

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "#,##" }
}
