import QtQuick
import Wayfarer

// A reward that a finished picture paid, in the middle of the row, larger.
RewardContainerFrame {
    id: root

    objectName: "paperCutCenterReward"

    width: 200
    height: 240
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
