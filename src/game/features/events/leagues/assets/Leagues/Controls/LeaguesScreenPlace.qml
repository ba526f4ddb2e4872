import QtQuick
import Wayfarer

// Where the league's screen goes over the lobby. The screen is made once the lobby has settled, or as it first opens,
// which then waits for it; the results of a league that ends meanwhile are watched for here.
Item {
    id: root

    // The lobby's pages and animator, which the screen moves and hides as it opens.
    property Item pages
    property var lobbyAnimator

    objectName: "leaguesScreenPlace"
    anchors.fill: parent

    LeaguesLobbyFinishPopupDisplayController {}
    LeaguesScreenMaker { screen: "Leagues/Controls/LeaguesScreen"; blocker: blocker }

    Item {
        id: blocker
        anchors.fill: parent
        ClickBlocker {}
    }
}
