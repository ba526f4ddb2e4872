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

    DominoFlyAnimation {}
    DominoSwapAnimation {}
    DominoShuffleAnimation { animator: animator }
    DominoTriggerAnimation { animationName: "Win"; triggerName: "Win"; animationDuration: 0.3 }
    DominoTriggerAnimation { animationName: "Ghost"; triggerName: "Ghost" }

    Animator {
        id: animator

        Clip { name: "Down"; when: "Pressed"; blend: true; scale: 0.91; duration: 50 }
        Clip { name: "Up"; when: "!Pressed"; from: DominoClipValues.afterDown; blend: true; scale: 1; duration: 160; easing.type: Easing.OutBack }
        Clip { name: "Collect"; scale: DominoClipValues.collectScale; times: DominoClipValues.collectTimes; duration: 260 }
        Clip { name: "Swap"; scale: DominoClipValues.swapScale; rotation: DominoClipValues.swapRotation; duration: 300 }
        Clip { name: "Shuffle"; scale: DominoClipValues.shuffleScale; rotation: DominoClipValues.shuffleRotation; duration: 600 }
        Clip { name: "Ghost"; opacity: DominoClipValues.ghostOpacity; scale: DominoClipValues.ghostScale; duration: 300 }
        Clip { name: "Win"; scale: DominoClipValues.winScale; shiftY: DominoClipValues.winShiftY; times: DominoClipValues.winTimes; duration: 290 }
    }
}
