import QtQuick
import Wayfarer

ScrollList {
    readonly property alias sequence: sequence

    BlockSequenceAnimator { id: sequence; blocks: [gold.block, box.block, secret.block, swap.block, bomb.block] }

    HowToPlayBlock {
        id: gold
        feature: "GoldTile"; title: "howToPlayGoldTileTitle"; text: Texts.howToPlayGoldTileText
        demo: HowToPlayDemo {
            id: a
            taps: [{at: 0.6, place: a.cell(0, 0.5)}, {at: 1.8, place: a.cell(1, 0.5)}]

            Icon {
                x: 290; y: 36; name: "GoldDominoesChest/BagSmall"; size: 130
                scale: 1 + 0.2 * (a.pulse(1.1, 0.3) + a.pulse(2.3, 0.3))
            }
            Repeater {
                model: [0.6, 1.8]

                Icon {
                    readonly property point place: a.follow(a.cell(index, 0.5), [{at: modelData, place: Qt.point(355, 90)}], 0.55)
                    x: place.x - size / 2; y: place.y - size / 2; z: 3
                    name: "Coin"; size: 56
                    scale: a.ramp(modelData, 0.1) - a.ramp(modelData + 0.5, 0.1)
                }
            }
            HowToPlayTile { face: "emoji:🦊"; body: "Gold"; place: a.cell(0, 0.5); moves: [{at: 0.6, place: a.slot(0)}] }
            HowToPlayTile { face: "emoji:🦊"; body: "Gold"; place: a.cell(1, 0.5); moves: [{at: 1.8, place: a.slot(1)}] }
            HowToPlayTile { face: "emoji:🍓"; place: a.cell(2, 0.5) }
        }
    }

    HowToPlayBlock {
        id: box
        feature: "BoxTile"; title: "howToPlayBoxTileTitle"; text: Texts.howToPlayBoxTileText
        demo: HowToPlayDemo {
            id: b
            duration: 3.8
            taps: [{at: 0.6, place: b.cell(2.5, 0.5)}, {at: 1.9, place: b.cell(2.5, 0.5)}]

            HowToPlayTile { face: "emoji:🍋"; place: b.cell(2.5, 0.5); moves: [{at: 0.6, place: b.slot(0)}] }
            HowToPlayTile {
                face: "emoji:🦊"; place: b.cell(1.5, 0.5); appearsAt: 0.8
                moves: [{at: 0.9, place: b.cell(2.5, 0.5)}, {at: 1.9, place: b.slot(1)}]
            }
            HowToPlayTile { face: "emoji:🍓"; place: b.cell(1.5, 0.5); appearsAt: 2.1; moves: [{at: 2.2, place: b.cell(2.5, 0.5)}] }
            HowToPlayTile { z: 3; face: "MahjongGame/Box/Crate"; body: "Wood"; place: b.cell(1.5, 0.5); clearsAt: 2.7 }
        }
    }

    HowToPlayBlock {
        id: secret
        feature: "SecretTile"; title: "howToPlaySecretTileTitle"; text: Texts.howToPlaySecretTileText
        demo: HowToPlayDemo {
            id: c
            readonly property bool isRevealed: time > 1.5
            duration: 3.2
            taps: [{at: 0.7, place: c.cell(2, 0.5)}]

            HowToPlayTile { face: "emoji:🍓"; place: c.slot(0); clearsAt: 2.2 }
            HowToPlayTile { face: "emoji:🍓"; place: c.slot(1); clearsAt: 2.2 }
            HowToPlayTile { face: "emoji:🦊"; place: c.cell(1, 0.5) }
            HowToPlayTile { face: "MahjongGame/Secret/Mark"; body: "Night"; place: c.cell(3, 0.5) }
            HowToPlayTile {
                face: c.isRevealed ? "emoji:🍓" : "MahjongGame/Secret/Mark"; body: c.isRevealed ? "Cream" : "Night"
                place: c.cell(2, 0.5); moves: [{at: 0.7, place: c.slot(2)}]; clearsAt: 2.2
                transform: Scale { origin.x: 37; xScale: 1 - c.pulse(1.25, 0.5) }
            }
        }
    }

    HowToPlayBlock {
        id: swap
        feature: "SwapTile"; title: "howToPlaySwapTileTitle"; text: Texts.howToPlaySwapTileText
        demo: HowToPlayDemo {
            id: d
            taps: [{at: 0.7, place: d.cell(1, 0.5)}, {at: 1.7, place: d.cell(3, 0.5)}]

            HowToPlayTile { face: "emoji:🦊"; place: d.slot(0); moves: [{at: 0.7, place: d.cell(1, 0.5)}] }
            HowToPlayTile { face: "emoji:🍋"; place: d.slot(1); moves: [{at: 1.7, place: d.cell(3, 0.5)}] }
            HowToPlayTile { face: "emoji:🍓"; place: d.cell(2, 0.5) }
            HowToPlayTile { face: "MahjongGame/Swap/Arrows"; body: "Mint"; place: d.cell(1, 0.5); moves: [{at: 0.7, place: d.slot(0)}]; clearsAt: 2.4 }
            HowToPlayTile { face: "MahjongGame/Swap/Arrows"; body: "Mint"; place: d.cell(3, 0.5); moves: [{at: 1.7, place: d.slot(1)}]; clearsAt: 2.4 }
        }
    }

    HowToPlayBlock {
        id: bomb
        feature: "BombTile"; title: "howToPlayBombTileTitle"; text: Texts.howToPlayBombTileText
        demo: HowToPlayDemo {
            id: e
            taps: [{at: 2.1, place: e.cell(2, 0.5)}]

            HowToPlayTile { face: "emoji:🦊"; place: e.cell(1, 0.5) }
            HowToPlayTile { face: "emoji:🍋"; place: e.cell(3, 0.5) }
            HowToPlayTile {
                z: 2; face: "Bomb"; body: "Red"; place: e.cell(2, 0.5); moves: [{at: 2.1, place: e.slot(0)}]
                rotation: e.time < 2.1 ? 3 * e.time * Math.sin(e.time * 30) : 0

                Badge {
                    x: 40; y: -20; size: 52
                    tone: e.time < 2.1 ? Theme.red : Theme.green
                    text: e.time < 2.1 ? 3 - Math.floor(e.time / 0.7) : ""
                    icon: e.time < 2.1 ? "" : "Tick"
                }
            }
        }
    }
}
