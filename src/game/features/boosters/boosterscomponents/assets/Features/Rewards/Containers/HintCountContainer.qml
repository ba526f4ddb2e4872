import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
