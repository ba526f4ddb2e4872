import QtQuick
import Wayfarer

// A league's garden in five stages: the lawn, then one thing for each upgrade step, which grows in as it is reached.
// Up to five figures stand on its places, one wearing the player's face.
Item {
    id: root

    // The league's colour, for its banner.
    property color tone: Theme.gold.bottom
    property string league: "Bronze"
    property string flowers: "🌷"
    property string tree: "🌳"
    // 1 is the lawn alone, 5 the whole garden.
    readonly property int level: animator.parameters.Level ?? 1
    property real growth: 1

    objectName: "leaguesGarden"
    width: 640
    height: 380

    LeaguesGardenAnimationsView { animator: animator; timeForStageAnimations: [1.1, 1.1, 1.1, 1.1] }
    Animator {
        id: animator
        Clip {
            name: "Upgrade"; duration: 1000
            Keyframes { property: "growth"; values: [0, 1.15, 1]; easing.type: Easing.OutBack }
            SoundSystemAnimatorComponent { eventName: "LeaguesGardenGrow" }
        }
    }

    component Stage: Item {
        property int stage: 2
        visible: root.level >= stage
        scale: root.level === stage ? root.growth : 1
        transformOrigin: Item.Bottom
    }

    Picture { anchors.fill: parent; source: "Leagues/Garden/Pictures/Lawn" }
    Stage {
        stage: 2; x: 70; y: 214; width: 200; height: 80
        Row { anchors.centerIn: parent; spacing: -6; Repeater { model: 4; Picture { width: 56; height: 56; source: "emoji:" + root.flowers } } }
    }
    Stage { stage: 3; x: 440; y: 60; width: 170; height: 190; Picture { anchors.fill: parent; source: "emoji:" + root.tree } }
    Stage { stage: 4; x: 330; y: 250; width: 220; height: 110; Picture { anchors.fill: parent; source: "Leagues/Garden/Pictures/Pond" } }
    Stage {
        stage: 5; x: 230; y: 10; width: 180; height: 216
        Picture { anchors.fill: parent; source: "Leagues/Garden/Pictures/Arch" }
        Picture { x: 58; y: -34; width: 64; height: 64; source: "Leagues/Icons/" + root.league }
    }

    // Places; one that lists itself holds one figure. Neighbours block each other so that no two figures overlap.
    Item { id: place1; x: 120; y: 250; LeaguesGardenCharacterPosition { id: p1; stages: [1, 2, 3, 4, 5]; blockedPositions: [p1, p2] } }
    Item { id: place2; x: 200; y: 262; LeaguesGardenCharacterPosition { id: p2; stages: [1, 2, 3, 4, 5]; blockedPositions: [p2, p1, p3] } }
    Item { id: place3; x: 300; y: 300; LeaguesGardenCharacterPosition { id: p3; stages: [1, 2, 3]; blockedPositions: [p3, p2, p4] } }
    Item { id: place4; x: 390; y: 300; LeaguesGardenCharacterPosition { id: p4; stages: [1, 2, 3]; blockedPositions: [p4, p3, p5] } }
    Item { id: place5; x: 480; y: 262; LeaguesGardenCharacterPosition { id: p5; stages: [1, 2, 3, 4, 5]; blockedPositions: [p5, p4, p6] } }
    Item { id: place6; x: 560; y: 246; LeaguesGardenCharacterPosition { id: p6; stages: [1, 2, 3, 4, 5]; blockedPositions: [p6, p5] } }
    Item { id: place7; x: 320; y: 200; LeaguesGardenCharacterPosition { id: p7; stages: [1, 2, 3, 4]; blockedPositions: [p7] } }
    Item { id: place8; x: 580; y: 350; LeaguesGardenCharacterPosition { id: p8; stages: [4, 5]; blockedPositions: [p8, p6] } }
    Item { id: place9; x: 270; y: 350; LeaguesGardenCharacterPosition { id: p9; stages: [4, 5]; blockedPositions: [p9] } }

    LeaguesGardenCharacters {
        charactersHiddenRoot: hidden
        characters: [c1, c2, c3, c4, c5]
    }
    Item {
        id: hidden
        LeaguesGardenFigure { id: c1; positions: [p1, p2, p3, p4, p5, p6, p7, p8, p9] }
        LeaguesGardenFigure { id: c2; positions: [p1, p2, p3, p4, p5, p6, p7, p8, p9] }
        LeaguesGardenFigure { id: c3; positions: [p1, p2, p3, p5, p6, p7, p9] }
        LeaguesGardenFigure { id: c4; positions: [p2, p3, p4, p5, p6, p8] }
        LeaguesGardenFigure { id: c5; positions: [p1, p4, p5, p6, p7, p8, p9] }
    }
}
