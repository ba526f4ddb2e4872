import QtQuick
import Wayfarer

OfferShopEntry { objectName: "weeklyDealShop"; title: Texts.offerWeeklyTitle; icon: "Calendar" }
