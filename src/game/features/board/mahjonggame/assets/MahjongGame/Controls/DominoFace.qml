import QtQuick
import Wayfarer

// What every face is made of: a tile whose lip hangs below the footprint, and the animations the board asks for.
// A face adds its MahjongGameDominoIconView, and may put more into `tile` and more `clips` into its `animator`. Its
// picture is drawn into the tile's; a face that moves its picture on its own sets `drawsFace` false.
Item {
    id: root

    property alias body: tile.body
    property alias drawsFace: tile.drawsFace
    readonly property alias tile: tile
    readonly property alias picture: tile.facePicture
    readonly property alias animator: animator
    property alias clips: animator.clips

    width: 140
    height: 140

    Tile {
        id: tile
        width: root.width
        height: root.height * 1.14
        drawsFace: true
    }

    DominoFlyAnimation { animator: animator }
    DominoSwapAnimation { animator: animator }
    DominoShuffleAnimation { animator: animator }
    DominoTriggerAnimation { animator: animator; animationName: "Win"; triggerName: "Win"; animationDuration: 0.3 }
    DominoTriggerAnimation { animator: animator; animationName: "Ghost"; triggerName: "Ghost" }

    Animator {
        id: animator

        Clip { name: "Down"; when: "Pressed"; blend: true; scale: 0.91; duration: 50 }
        Clip { name: "Up"; when: "!Pressed"; from: ["Down"]; blend: true; scale: 1; duration: 160; easing.type: Easing.OutBack }
        Clip { name: "Collect"; scale: [0.96, 1.16, 1]; times: [0, 0.35, 1]; duration: 260 }
        Clip { name: "Swap"; scale: [1, 1.2, 1]; rotation: [0, 14, 0]; duration: 300 }
        Clip { name: "Shuffle"; scale: [1, 0.8, 1]; rotation: [0, -16, 10, 0]; duration: 600 }
        Clip { name: "Ghost"; opacity: [0.6, 0]; scale: [1, 0.8]; duration: 300 }
        Clip { name: "Win"; scale: [1, 1.18, 0]; shiftY: [0, -56, -120]; times: [0, 0.36, 1]; duration: 290 }
    }
}
