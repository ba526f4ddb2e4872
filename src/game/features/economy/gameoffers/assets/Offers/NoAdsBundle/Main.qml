import QtQuick
import Wayfarer

// Ads gone for good, with a day of unlimited lives; the hours come from the remote settings.
OfferPopup {
    id: root
    objectName: "noAdsBundlePopup"
    title: Texts.offerNoAdsTitle
    hint: Texts.offerNoAdsHint
    icon: "NoAds"
    tone: Theme.red
    boostersContainer: "Offers/RewardsContainers/Empty"

    NoAdsOfferDurationView { text: root.hintLabel }
}
