import QtQuick
import Wayfarer

// The rows of a league's table, which scroll; `scroll` builds them.
Item {
    id: root

    readonly property alias scroll: members
    property alias flickable: flick

    LeaguesMembersScroll {
        id: members
        content: rows
        flickable: flick
        botItem: "Leagues/Table/BotRow"
        playerItem: "Leagues/Table/PlayerRow"
        promotionSeparator: "Leagues/Table/PromotionSeparator"
        demotionSeparator: "Leagues/Table/DemotionSeparator"
    }
    Flickable {
        id: flick
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Item { id: rows; width: flick.width }
    }
}
