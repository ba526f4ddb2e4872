import QtQuick
import Wayfarer

// The coins of a week reward: a few, a pile or a heap, as its view says.
Item {
    id: root

    width: parent ? parent.width : 120
    height: parent ? parent.height : 120

    DailyWeeklyChallengeCoinsIconView { currencyName: "Coins"; variants: [small, average, big] }

    Icon { id: small; anchors.fill: parent; name: "Coins1"; size: root.width; visible: false }
    Icon { id: average; anchors.fill: parent; name: "Coins3"; size: root.width }
    Icon { id: big; anchors.fill: parent; name: "Coins6"; size: root.width; visible: false }
}
