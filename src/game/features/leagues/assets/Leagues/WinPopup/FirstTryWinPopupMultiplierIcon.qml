import QtQuick
import Wayfarer

// The first try's multiplier of the league points; it flies into the points of the win popup's rewards panel.
WinFlyer {
    objectName: "leaguesFirstTryIcon"
    width: 220
    height: 220
    targets: ["WinPopupLeaguesPoints"]

    LeaguesFirstTryMultiplierView { image: picture; multipliers: [2, 3]; sprites: ["Leagues/WinPopup/Pictures/FirstTry2", "Leagues/WinPopup/Pictures/FirstTry3"] }
    Glow { anchors.centerIn: parent; size: 340 }
    Picture { id: picture; anchors.centerIn: parent; width: 200; height: 200; source: "Leagues/WinPopup/Pictures/FirstTry2" }
    TitleLabel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        width: 160
        horizontalAlignment: Text.AlignHCenter
        tone: Theme.wood
        size: Theme.titleText
        LeaguesFirstTryTextMultiplierView { text: mult }
        LocalizationTextView { id: mult; localizationId: "leaguesFirstTryMultiplier" }
    }
}
