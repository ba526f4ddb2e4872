import QtQuick
import Wayfarer

// A finished league seen offline: its table without the player, whose result waits for the connection.
PopupFrame {
    id: root

    objectName: "leaguesOfflinePopup"
    title: Texts.leaguesOfflineTitle
    tone: Theme.grey

    LeaguesFinishOfflinePopupView { scroll: table.scroll }

    Inset {
        width: parent.width
        height: 180
        Icon { anchors.centerIn: parent; size: 150; name: "Cloud"; color: Theme.softInk }
    }
    Label { width: parent.width; wrap: true; horizontalAlignment: Text.AlignHCenter; text: Texts.leaguesOfflineResults }
    LeaguesTable { id: table; width: parent.width; height: 560 }
    TextButton { objectName: "leaguesOfflineOkay"; text: Texts.leaguesContinue; onClicked: root.close() }
}
