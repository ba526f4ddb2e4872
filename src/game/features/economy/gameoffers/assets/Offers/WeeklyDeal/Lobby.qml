import QtQuick
import Wayfarer

OfferLobbyIcon { objectName: "weeklyDealIcon"; icon: "Calendar"; tone: Theme.blue }
