import QtQuick
import Wayfarer

// Each step of the garden opens a box; the last one holds the most.
TutorialHint {
    id: root

    text: Texts.leaguesTutorialBoxes
    below: true
    gap: 260
    tapToContinue: true

    LeaguesHintWithRewardsTutorialComponent { rewardsRow: rewards }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height + 20
        width: rewards.width + 60
        height: 220
        corner: 50
        fill: Theme.panel
        Row { id: rewards; x: 30; y: 10; height: 200; spacing: 10 }
    }
}
