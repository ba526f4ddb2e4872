import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root
    width: 150; height: 165

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
