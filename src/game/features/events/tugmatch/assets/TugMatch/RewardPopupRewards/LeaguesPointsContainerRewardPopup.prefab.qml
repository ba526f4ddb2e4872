import QtQuick
import Wayfarer

// A reward of a won tug match round, in its reward popup.
RewardContainerFrame {
    id: root
    width: 190; height: 209

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
