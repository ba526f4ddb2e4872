import QtQuick
import Wayfarer

// Infinite lives that a finished picture paid, in the middle of the row, larger.
RewardContainerFrame {
    id: root

    objectName: "paperCutCenterReward"

    width: 200
    height: 240
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
