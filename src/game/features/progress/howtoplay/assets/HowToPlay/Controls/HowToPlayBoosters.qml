import QtQuick
import Wayfarer

ScrollList {
    readonly property alias sequence: sequence

    BlockSequenceAnimator { id: sequence; blocks: [undo.block, shuffle.block, magnet.block, eightCell.block] }

    HowToPlayBlock {
        id: undo
        feature: "Undo"; title: "howToPlayUndoTitle"; text: Texts.howToPlayUndoText
        demo: HowToPlayDemo {
            id: a
            duration: 3
            taps: [{at: 0.6, place: a.cell(1, 0.5)}, {at: 1.7, place: undoButton.place}]

            HowToPlayBooster { id: undoButton; icon: "BoosterUndo"; pressedAt: 1.7 }
            HowToPlayTile { face: "emoji:🍓"; place: a.slot(0) }
            HowToPlayTile { face: "emoji:🍓"; place: a.slot(1) }
            HowToPlayTile { face: "emoji:🍋"; place: a.cell(0, 0.5) }
            HowToPlayTile { face: "emoji:🦊"; place: a.cell(1, 0.5); moves: [{at: 0.6, place: a.slot(2)}, {at: 1.8, place: a.cell(1, 0.5)}] }
            HowToPlayTile { face: "emoji:🍓"; place: a.cell(2, 0.5) }
        }
    }

    HowToPlayBlock {
        id: shuffle
        feature: "Shuffle"; title: "howToPlayShuffleTitle"; text: Texts.howToPlayShuffleText
        demo: HowToPlayDemo {
            id: b
            duration: 2.8
            taps: [{at: 0.7, place: shuffleButton.place}]

            function placeOf(index) {
                return cell(index % 3, Math.floor(index / 3))
            }

            HowToPlayBooster { id: shuffleButton; icon: "BoosterShuffle" }
            Repeater {
                model: ["🍓", "🦊", "🍋", "🐼", "🦋", "🥕"]

                HowToPlayTile {
                    demo: b
                    face: "emoji:" + modelData
                    place: b.placeOf(index)
                    moves: [{at: 0.9, place: b.cell(1, 0.5)}, {at: 1.45, place: b.placeOf([4, 5, 3, 1, 2, 0][index])}]
                    rotation: 360 * b.ramp(0.9, 0.9)
                }
            }
        }
    }

    HowToPlayBlock {
        id: magnet
        feature: "Magnet"; title: "howToPlayMagnetTitle"; text: Texts.howToPlayMagnetText
        demo: HowToPlayDemo {
            id: c
            duration: 3
            taps: [{at: 0.7, place: magnetButton.place}]

            HowToPlayBooster { id: magnetButton; icon: "Magnet" }
            HowToPlayTile { face: "emoji:🐼"; place: c.slot(0) }
            HowToPlayTile { face: "emoji:🍓"; place: c.slot(1); clearsAt: 1.9 }
            HowToPlayTile { face: "emoji:🍓"; place: c.cell(0, 0); moves: [{at: 1, place: c.slot(2)}]; clearsAt: 1.9 }
            HowToPlayTile { face: "emoji:🍓"; place: c.cell(1.5, 1); covered: c.time < 1.2; moves: [{at: 1.2, place: c.slot(3)}]; clearsAt: 1.9 }
            HowToPlayTile { face: "emoji:🍋"; place: c.cell(0, 1) }
            HowToPlayTile { face: "emoji:🦊"; place: c.cell(2, 0.4) }
        }
    }

    HowToPlayBlock {
        id: eightCell
        feature: "EightCell"; title: "howToPlayEightCellTitle"; text: Texts.howToPlayEightCellText
        demo: HowToPlayDemo {
            id: d
            duration: 3.2
            slotCount: 8
            taps: [{at: 1.4, place: d.cell(2, 0.5)}]

            Repeater {
                model: ["🦊", "🍋", "🍋", "🐼", "🥕", "🍓", "🍓"]
                HowToPlayTile { demo: d; face: "emoji:" + modelData; place: d.slot(index); clearsAt: index > 4 ? 2 : Infinity }
            }
            Icon { x: d.slot(7).x - size / 2; y: d.slot(7).y - size / 2; name: "Lock"; size: 38; scale: 1 - d.ramp(0.6, 0.2) }
            Icon {
                readonly property point place: d.follow(d.cell(3.8, 0.5), [{at: 0.3, place: d.slot(7)}], 0.4)
                x: place.x - size / 2; y: place.y - size / 2
                name: "BoosterSlot"; size: 100
                scale: 1 - d.ramp(0.3, 0.6)
            }
            HowToPlayTile { face: "emoji:🦋"; place: d.cell(1.35, 0.5) }
            HowToPlayTile { face: "emoji:🍓"; place: d.cell(2, 0.5); moves: [{at: 1.4, place: d.slot(7)}]; clearsAt: 2 }
        }
    }
}
