import QtQuick
import Wayfarer

// The group that grows the garden together: the player and four others of the league.
TutorialHint {
    id: root

    text: Texts.leaguesTutorialGarden
    below: true
    gap: 40
    tapToContinue: true

    LeagueGardenCharactersTutorialComponent { characters: [c1, c2, c3, c4, c5] }
    Row {
        anchors.centerIn: parent
        spacing: 30
        Item { width: 100; height: 140; LeaguesGardenFigure { id: c1; x: 50; y: 140; positions: [] } }
        Item { width: 100; height: 140; LeaguesGardenFigure { id: c2; x: 50; y: 140; positions: []; visible: false } }
        Item { width: 100; height: 140; LeaguesGardenFigure { id: c3; x: 50; y: 140; positions: []; visible: false } }
        Item { width: 100; height: 140; LeaguesGardenFigure { id: c4; x: 50; y: 140; positions: []; visible: false } }
        Item { width: 100; height: 140; LeaguesGardenFigure { id: c5; x: 50; y: 140; positions: []; visible: false } }
    }
}
