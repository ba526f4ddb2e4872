import QtQuick
import Wayfarer

OfferLobbyIcon { objectName: "welcomeDealIcon"; icon: "Gift" }
