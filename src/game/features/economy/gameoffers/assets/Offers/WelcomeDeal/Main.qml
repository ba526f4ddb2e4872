import QtQuick
import Wayfarer

// The welcome deal, once in a player's life. It closes itself once bought.
PopupFrame {
    id: root

    objectName: "welcomeDealPopup"
    title: Texts.offerWelcomeTitle
    tone: Theme.purple
    // The gift flies to the deal's icon in the lobby first, to show where the deal waits.
    autoClose: false

    FlyInLobbyObjectView { id: fly; frame: emblem; animationDuration: 0.35; spotName: "OfferLobbyIcon" }
    Connections { target: root.closeButton; function onClicked() { fly.StartFly(); closing.start() } }
    Timer { id: closing; interval: 380; onTriggered: root.close() }
    // While it flies, the popup takes no tap: a purchase begun now would lose its popup, and its outcome with it.
    Item { parent: root; anchors.fill: parent; z: 10; visible: closing.running; ClickBlocker {} }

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
