import QtQuick
import Wayfarer

// A deal's medallion in the lobby's right column, counting down to its end.
LobbyIcon {
    id: root

    tone: Theme.purple

    OfferView {}
    LiveOpsMainPopupOpenButton { button: root }
    LiveOpsViewTimer { text: root.label }
    Spot { spotName: "OfferLobbyIcon" }
}
