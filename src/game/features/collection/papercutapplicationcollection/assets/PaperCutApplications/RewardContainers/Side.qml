import QtQuick
import Wayfarer

// A reward that a finished picture paid, in the sides of the row.
RewardContainerFrame {
    id: root

    objectName: "paperCutSideReward"

    width: 150
    height: 180
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
