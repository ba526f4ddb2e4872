import QtQuick
import Wayfarer

ScrollList {
    readonly property alias sequence: sequence

    BlockSequenceAnimator { id: sequence; blocks: [match.block, layers.block, fullHand.block, streak.block] }

    HowToPlayBlock {
        id: match
        feature: "Match"; title: "howToPlayMatchTitle"; text: Texts.howToPlayMatchText
        demo: HowToPlayDemo {
            id: a
            taps: [{at: 0.6, place: a.cell(1, 0)}, {at: 1.3, place: a.cell(3, 0)}, {at: 2, place: a.cell(2, 1)}]

            HowToPlayTile { face: "emoji:🍓"; place: a.cell(1, 0); moves: [{at: 0.6, place: a.slot(0)}]; clearsAt: 2.5 }
            HowToPlayTile { face: "emoji:🦊"; place: a.cell(2, 0) }
            HowToPlayTile { face: "emoji:🍓"; place: a.cell(3, 0); moves: [{at: 1.3, place: a.slot(1)}]; clearsAt: 2.5 }
            HowToPlayTile { face: "emoji:🍋"; place: a.cell(1, 1) }
            HowToPlayTile { face: "emoji:🍓"; place: a.cell(2, 1); moves: [{at: 2, place: a.slot(2)}]; clearsAt: 2.5 }
            HowToPlayTile { face: "emoji:🦋"; place: a.cell(3, 1) }
        }
    }

    HowToPlayBlock {
        id: layers
        feature: "Layers"; title: "howToPlayLayersTitle"; text: Texts.howToPlayLayersText
        demo: HowToPlayDemo {
            id: b
            duration: 3.2
            taps: [{at: 0.8, place: b.cell(2, 0.5)}, {at: 1.9, place: b.cell(2.5, 1)}]

            HowToPlayTile { face: "emoji:🦊"; place: b.cell(1.5, 0); covered: b.time < 0.9 }
            HowToPlayTile { face: "emoji:🥕"; place: b.cell(2.5, 0); covered: b.time < 0.9 }
            HowToPlayTile { face: "emoji:🐼"; place: b.cell(1.5, 1); covered: b.time < 0.9 }
            HowToPlayTile { face: "emoji:🍋"; place: b.cell(2.5, 1); covered: b.time < 0.9; moves: [{at: 1.9, place: b.slot(1)}] }
            HowToPlayTile { face: "emoji:🍋"; place: b.cell(2, 0.5); moves: [{at: 0.8, place: b.slot(0)}] }
        }
    }

    HowToPlayBlock {
        id: fullHand
        feature: "FullHand"; title: "howToPlayFullHandTitle"; text: Texts.howToPlayFullHandText
        demo: HowToPlayDemo {
            id: c
            taps: [{at: 0.6, place: c.cell(1, 0.5)}, {at: 1.4, place: c.cell(3, 0.5)}]

            Repeater {
                model: ["🍓", "🍓", "🦊", "🍋", "🍋"]
                HowToPlayTile { demo: c; face: "emoji:" + modelData; place: c.slot(index) }
            }
            HowToPlayTile { face: "emoji:🐼"; place: c.cell(1, 0.5); moves: [{at: 0.6, place: c.slot(5)}] }
            HowToPlayTile { face: "emoji:🦋"; place: c.cell(2, 0.5) }
            HowToPlayTile { face: "emoji:🥕"; place: c.cell(3, 0.5); moves: [{at: 1.4, place: c.slot(6)}] }
            Icon { x: 135; y: 28; z: 3; name: "HeartBroken"; size: 160; scale: c.ramp(2, 0.25) + 0.2 * c.pulse(2.1, 0.4) }
        }
    }

    HowToPlayBlock {
        id: streak
        feature: "WinStreak"; title: "howToPlayWinStreakTitle"; text: Texts.howToPlayWinStreakText
        demo: HowToPlayDemo {
            id: d
            readonly property int wins: Math.min(Math.floor(time / 0.8), 3)
            hasTray: false

            WinStreakFlame {
                x: 30; y: 24; size: 180
                scale: 1 + (d.wins > 0 ? 0.25 * d.pulse(d.wins * 0.8, 0.3) : 0)
                label.text: ["x1", "x1.5", "x2", "x2.5"][d.wins]
            }
            Icon { x: 226; y: 28; name: "Coins" + (d.wins + 1); size: 180 }
            Repeater {
                model: 3
                Icon {
                    x: 68 + 104 * index; y: 220; size: 86
                    name: index < d.wins ? "Star" : "StarEmpty"
                    scale: 1 + 0.4 * d.pulse(0.8 * (index + 1), 0.3)
                }
            }
        }
    }
}
