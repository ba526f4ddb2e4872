import QtQuick
import Wayfarer

// The stars that the last step lacks, for a video, while the clock runs.
PopupFrame {
    id: root

    objectName: "PaperCutStarAdsPopup"
    title: Texts.applicationStarAdsTitle
    tone: Theme.gold

    PaperCutApplicationStarAdsPopupView { adPlace: "applique_stars"; rewardText: amount; advertisingButton: watch.advertising; timer: timer }

    Inset {
        width: parent.width
        height: 320

        Rays { anchors.centerIn: parent; size: 320 }
        Row {
            anchors.centerIn: parent
            spacing: 16

            Icon { name: "Star"; size: 180 }
            TitleLabel { id: amount; objectName: "paperCutStarAdsAmount"; width: 160; height: 160; size: Theme.hugeText; tone: Theme.gold }
        }
    }
    Label { width: parent.width; wrap: true; text: Texts.applicationStarAdsText; horizontalAlignment: Text.AlignHCenter }
    TimerPlate { id: clock; width: 300; height: 80; ViewTimer { id: timer; timerText: clock.label } }
    AdPlaceButton { id: watch; objectName: "paperCutStarAdsWatch"; place: "applique_stars"; text: Texts.applicationStarAdsWatch; advertising.showPlaceOnClick: false }
}
