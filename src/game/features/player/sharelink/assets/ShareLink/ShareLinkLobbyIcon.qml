import QtQuick
import Wayfarer

LobbyIcon {
    id: root

    objectName: "shareLinkIcon"
    icon: "Share"
    tone: Theme.blue
    text: Texts.shareLinkIcon

    ShareLinkIconView {}
    LiveOpsMainPopupOpenButton { button: root; openPlace: "LobbyLeft" }
}
