import QtQuick
import Wayfarer

// Offers the ad place `place`, with its timeout, the views left today and a mark while offline. A view takes it as its
// Ref<AdvertisingButton>; other settings go through `advertising`, as in `advertising.manualStart: true`.
AdButton {
    id: root

    property string place
    readonly property alias advertising: component

    // Until the place is found available: a place with no views left today never says that it is not.
    interactable: false

    AdvertisingButton {
        id: component
        adPlace: root.place
        noAdsPopupName: "ShopPopup/NoAds"
        noAdsPopupShowParams: ({PopupLayer: "System", ViewLoadType: "Silent", InitLoadType: "Silent"})
        noWiFiObject: offline
        showDailyViewsLimit: true
        dailyViewsView: views
        dailyViewsText: views.label
        hasTimer: true
        timerView: timer
        timerText: timer.label
    }

    Plate {
        id: timer
        objectName: "adTimer"

        readonly property alias label: time

        width: root.width
        height: root.height
        tone: Theme.grey
        corner: root.corner

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: timer.faceHeight
            spacing: root.height * 0.1

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "Clock"; size: root.height * 0.56 }
            TitleLabel { id: time; anchors.verticalCenter: parent.verticalCenter; tone: Theme.grey; size: Math.max(root.height * 0.41, Theme.tinyText) }
        }
    }
    Badge { id: views; objectName: "adViewsLeft"; x: root.width - width + 14; y: -22; size: 60; tone: Theme.blue }
    Badge { id: offline; objectName: "adOffline"; x: -14; y: -22; size: 60; visible: false; icon: "Wifi" }
}
