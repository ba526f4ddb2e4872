import QtQuick
import Wayfarer

// The welcome deal inside the win popup, reported at the win popup's place.
Panel {
    id: root

    objectName: "welcomeDealWin"
    width: 920
    height: 620

    OfferView {}
    GameOffersWinPopupDataUpdater { place: "WinPopup" }
    OffersAnalyticsOpenEventView {}
    LiveOpsPaymentItems { paymentItems: [product.widget] }
    LiveOpsViewTimer { text: timer.label }

    TitleLabel { x: 50; y: 36; width: parent.width - 440; height: 90; size: Theme.titleText; tone: Theme.purple; horizontalAlignment: Text.AlignLeft; text: Texts.offerWinPopupTitle }
    TimerPlate { id: timer; anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 40 } }
    OfferProduct { id: product; x: 50; y: 140; width: parent.width - 100; height: 430; compact: true }
}
