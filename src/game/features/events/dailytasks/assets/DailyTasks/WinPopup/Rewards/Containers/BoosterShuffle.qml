import QtQuick
import Wayfarer

// A daily task's reward in the win popup; it flies to the panel's row of its type when the task is claimed.
WinFlyer {
    id: root

    width: 120
    height: 132
    targets: ["WinPopupShuffle"]
    arrivalScale: 0.6

    BaseRewardItemViewTextContainer { viewRoot: frame.iconRoot; label: frame.amountLabel; labelFormat: "×#,##" }
    RewardContainerFrame { id: frame; anchors.fill: parent }
}
