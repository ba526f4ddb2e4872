import QtQuick
import Wayfarer

// The weekend's deal.
OfferPopup {
    objectName: "weeklyDealPopup"
    title: Texts.offerWeeklyTitle
    hint: Texts.offerWeeklyHint
    icon: "Calendar"
    tone: Theme.blue
}
