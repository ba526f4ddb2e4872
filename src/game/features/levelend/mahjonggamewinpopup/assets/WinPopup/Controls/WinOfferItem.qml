import QtQuick
import Wayfarer

// The reward of the rewarded-ad offer.
WinFlyer {
    id: root

    required property string type
    property bool showsAmount: true

    width: 270
    height: 300
    targets: ["WinPopup" + type]
    arrivalScale: 0.6

    BaseRewardItemViewTextContainer { viewRoot: frame.iconRoot; label: frame.amountLabel; labelFormat: "×#,##" }
    RewardContainerFrame { id: frame; anchors.fill: parent; amountLabel.visible: root.showsAmount }
}
