import QtQuick
import Wayfarer

// The welcome deal, once in a player's life. It closes itself once bought.
PopupFrame {
    id: root

    objectName: "welcomeDealPopup"
    title: Texts.offerWelcomeTitle
    tone: Theme.purple

    OfferMainView {}
    LiveOpsPaymentItems { paymentItems: [product.widget] }
    LiveOpsPopupCloseButton { id: closer }
    LiveOpsViewTimer { text: timer.label }

    Item {
        width: root.contentWidth
        height: 250

        Rays { anchors.centerIn: emblem; size: 330 }
        Icon { id: emblem; anchors.centerIn: parent; name: "Gift"; size: 220 }
        TimerPlate { id: timer; objectName: "offerTimer"; anchors { right: parent.right; top: parent.top } }
    }
    Label { objectName: "offerHint"; width: root.contentWidth; wrap: true; horizontalAlignment: Text.AlignHCenter; text: Texts.offerWelcomeHint }
    OfferProduct {
        id: product
        width: root.contentWidth

        OfferWelcomeDealAutoClose { closeButton: closer }
    }
}
