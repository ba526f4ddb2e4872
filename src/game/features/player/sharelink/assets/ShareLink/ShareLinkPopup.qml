import QtQuick
import Wayfarer

// Asks the player to pass the game on; offline, the button says why it waits.
PopupFrame {
    id: root

    objectName: "ShareLinkPopup"
    title: Texts.shareLinkTitle
    autoClose: false

    ShareLinkPopupView { closeButton: root.closeButton; shareButton: share; noInternetButton: offline }

    Inset {
        width: parent.width
        height: 320

        Rays { anchors.centerIn: parent; size: 320 }
        Icon { anchors.centerIn: parent; name: "Gift"; size: 230 }
    }
    Label { width: parent.width; wrap: true; text: Texts.shareLinkText }

    TextButton {
        id: share
        objectName: "shareLink"
        icon: "Share"
        text: Texts.shareLinkShare

        ShareLinkComponent { button: share; popupName: "ShareLink/ShareLinkPopup" }
    }
    TextButton {
        id: offline
        objectName: "shareLinkOffline"
        icon: "Wifi"
        tone: Theme.grey
        interactable: false
        text: Texts.shareLinkOffline
    }
}
