import QtQuick
import Wayfarer

// The first try's multiplier of the league points; it flies into the points of the win popup's rewards panel.
WinFlyer {
    objectName: "leaguesFirstTryIcon"
    width: 220
    height: 220
    targets: ["WinPopupLeaguesPoints"]

    LeaguesFirstTryMultiplierView { image: picture; multipliers: [2, 3]; sprites: ["Leagues/WinPopup/Pictures/FirstTry2", "Leagues/WinPopup/Pictures/FirstTry3"] }
    Glow { anchors.centerIn: picture; size: 300 }
    // A little below and left of its place, where the title's ribbon ends.
    Picture {
        id: picture
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -10
        anchors.verticalCenterOffset: 28
        width: 170; height: 170
        source: "Leagues/WinPopup/Pictures/FirstTry2"
    }
    TitleLabel {
        anchors.centerIn: picture
        anchors.verticalCenterOffset: 26
        width: 136
        horizontalAlignment: Text.AlignHCenter
        tone: Theme.wood
        size: Theme.titleText
        LeaguesFirstTryTextMultiplierView { text: mult }
        LocalizationTextView { id: mult; localizationId: "leaguesFirstTryMultiplier" }
    }
}
