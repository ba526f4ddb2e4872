import QtQuick
import Wayfarer

// The balance, and where coins fly to.
Item {
    id: root

    // A popup with a counter of its own gives its spots other names.
    property string endSpot: "Coins"
    property string panelSpot: "CoinsPanel"
    property bool hasPlus: true
    readonly property alias pill: pill

    implicitWidth: 330
    implicitHeight: 96

    Item {
        width: root.width
        height: root.height

        Spot { spotName: root.panelSpot }
        RewardAnimationSpotElement { glowElement: glow }

        Glow { id: glow; x: (root.height - size) / 2; y: x; size: 300; visible: false }

        CounterPill {
            id: pill
            objectName: "coins"
            anchors.fill: parent
            hasPlus: root.hasPlus
            interactable: root.hasPlus

            ShopPopupButton { gamePlace: "counter" }
            RewardAnimationLabel { id: amount; text: pill.label }
            CurrencyCoinsView { rewardAnimationLabel: amount }
        }

        Item {
            width: root.height
            height: root.height

            Spot { spotName: root.endSpot }
        }
    }
}
