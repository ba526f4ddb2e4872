import QtQuick
import Wayfarer

// The block of a deal in the win popup: the first deal whose win-popup view may show now.
Item {
    id: root

    objectName: "offersWinBlock"
    anchors.fill: parent

    GameOffersWinPopupSubPopupView { showTime: 0.5; hideTime: 0.25 }

    Animator {
        initial: "Show"
        Clip { name: "Show"; target: slot; duration: 380; Keyframes { target: slot; scale: [0.7, 1]; easing.type: Easing.OutBack } Keyframes { target: slot; opacity: [0, 1]; duration: 160 } }
    }

    Item {
        id: slot
        x: 80; y: 740; width: 920; height: 620

        OfferAutoShowContainerView { graphics: "WinPopup" }
    }
}
