import QtQuick
import Wayfarer

RewardContainerFrame {
    id: root

    BoosterAdsRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
