import QtQuick
import Wayfarer

OfferShopEntry { objectName: "welcomeDealShop"; title: Texts.offerWelcomeTitle; icon: "Gift" }
