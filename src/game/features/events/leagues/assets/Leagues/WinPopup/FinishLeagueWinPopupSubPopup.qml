import QtQuick
import Wayfarer

// Plays the finished leagues' results over the win popup.
Item {
    objectName: "leaguesWinResults"
    anchors.fill: parent

    FinishLeaguesWinPopupSubPopupView {}
}
