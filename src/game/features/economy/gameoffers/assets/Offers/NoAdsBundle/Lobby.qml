import QtQuick
import Wayfarer

OfferLobbyIcon { objectName: "noAdsBundleIcon"; icon: "NoAds"; tone: Theme.red }
