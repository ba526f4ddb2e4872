import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 92; height: 118

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
