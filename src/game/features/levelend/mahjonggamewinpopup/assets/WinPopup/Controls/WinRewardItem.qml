import QtQuick
import Wayfarer

// A reward of the win popup. The oldest item of a type, which is the panel's, is where later ones fly to.
WinFlyer {
    id: root

    required property string type
    readonly property alias iconRoot: frame.iconRoot
    readonly property alias amountLabel: frame.amountLabel

    width: 200
    height: 220
    targets: ["WinPopupAlternativeFlyTarget", "WinPopup" + type]

    Spot { spotName: "WinPopup" + root.type }
    RewardContainerFrame { id: frame; objectName: "win" + root.type; anchors.fill: parent }
}
