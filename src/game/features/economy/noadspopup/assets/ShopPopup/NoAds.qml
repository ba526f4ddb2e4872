import QtQuick
import Wayfarer

PopupBase {
    objectName: "noAdsPopup"
    backdrop: dimmer
    body: panel
    showSound: "Denied"

    NoAdsPopupView { animator: shake; popupDuration: 2.2 }

    Dimmer { id: dimmer }

    Panel {
        id: panel
        anchors.centerIn: parent
        width: 900
        height: 340

        Icon {
            x: 64; y: 74
            name: "PlayAd"
            size: 170
            grey: true

            Animator {
                id: shake
                Clip { name: "AdUnavailable"; rotation: [0, 0, -12, 12, -8, 8, 0]; duration: 800 }
            }
        }
        Label { x: 264; y: 70; width: 576; height: 80; size: Theme.largeText; text: Texts.noAdsAvailable }
        Label { x: 264; y: 150; width: 576; height: 110; wrap: true; size: Theme.smallText; color: Theme.softInk; text: Texts.noAdsTryAgain }
    }
}
