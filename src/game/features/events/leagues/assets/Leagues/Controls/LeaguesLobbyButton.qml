import QtQuick
import Wayfarer

// The league's button in the lobby: its icon, the time left and the badge of garden steps waiting; grey offline
// before the league's tutorial.
Item {
    id: root

    width: 176
    height: 200

    LeaguesLobbyButtonUnavailableSetter { button: button; greyButton: grey }

    LobbyIcon {
        id: button
        objectName: "leaguesButton"
        anchors.fill: parent
        tone: Theme.purple
        text: "--:--:--"
        picture.objectName: "leaguesIcon"
        badge.objectName: "leaguesBadge"

        LeaguesIconsView { icon: button.picture }
        LeaguesEndTimer { timerText: button.label; daysText: days }
        LeaguesStartTransformationButton { button: button; transformation: "OpenLeagueScreen" }
        onClicked: tutorialTrigger.TriggerEvent()
        GameTutorialLocation { location: "GardenClubButton" }
        GameTutorialParticipant { participant: "GardenClubButton" }
        GameTutorialEventTrigger { id: tutorialTrigger; tutorialEvent: "LeagueButtonClicked" }
        LeaguesLobbyNotification { notificationObject: button.badge; notificationText: button.badge.label }
        TitleLabel {
            id: days
            parent: button.timer
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            size: Theme.smallText
            visible: false
            LocalizationTextView { localizationId: "leaguesDaysLeft" }
        }
    }
    LobbyIcon {
        id: grey
        objectName: "leaguesButtonOffline"
        anchors.fill: parent
        tone: Theme.grey
        icon: "Cloud"
        text: Texts.leaguesOffline
    }
}
