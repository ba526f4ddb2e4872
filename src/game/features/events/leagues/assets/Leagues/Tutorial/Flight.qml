import QtQuick
import Wayfarer

// League points flying from the bar to the garden, as every won level's do.
TutorialHint {
    id: root

    text: Texts.leaguesTutorialPoints
    below: true
    gap: 300
    tapToContinue: true

    LeagueFlyAnimationTutorialComponent {
        particles: [p1, p2, p3, p4, p5]
        startPositions: [s1, s2, s3, s4, s5]
        flightDuration: 0.7
    }
    Item { id: s1; x: root.width * 0.1; y: -200 }
    Item { id: s2; x: root.width * 0.3; y: -200 }
    Item { id: s3; x: root.width * 0.5; y: -200 }
    Item { id: s4; x: root.width * 0.7; y: -200 }
    Item { id: s5; x: root.width * 0.9; y: -200 }
    Picture { id: p1; width: 70; height: 70; source: "Leagues/Pictures/Points"; visible: false }
    Picture { id: p2; width: 70; height: 70; source: "Leagues/Pictures/Points"; visible: false }
    Picture { id: p3; width: 70; height: 70; source: "Leagues/Pictures/Points"; visible: false }
    Picture { id: p4; width: 70; height: 70; source: "Leagues/Pictures/Points"; visible: false }
    Picture { id: p5; width: 70; height: 70; source: "Leagues/Pictures/Points"; visible: false }
}
