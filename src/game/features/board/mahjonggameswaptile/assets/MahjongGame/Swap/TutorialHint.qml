import QtQuick
import Wayfarer

TutorialTileHint { text: Texts.swapTilesTutorial; face: "MahjongGame/Swap/Arrows"; body: "Mint" }
