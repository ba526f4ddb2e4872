import QtQuick
import Wayfarer

// What a place or a garden step wins, in a bubble above it.
Item {
    id: root

    objectName: "leaguesRewardsHint"

    LeaguesHintWithRewards { hintRoot: root; hintBody: body; rewardsPlaces: [promotion, livesAndCoins, others] }

    Item {
        id: body
        y: -height - 70
        width: Math.max(rows.width + 60, 260)
        height: rows.height + 50

        SpeechBubble { anchors.fill: parent; tail: "bottom"; tailX: Math.max(40, Math.min(-body.x, body.width - 40)) }
        Column {
            id: rows
            x: 30; y: 20
            spacing: 6
            Row { id: promotion; spacing: 8 }
            Row { id: livesAndCoins; spacing: 8 }
            Row { id: others; spacing: 8 }
        }
    }
}
