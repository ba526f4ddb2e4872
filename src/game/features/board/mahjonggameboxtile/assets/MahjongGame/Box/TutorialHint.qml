import QtQuick
import Wayfarer

TutorialTileHint { text: Texts.boxTilesTutorial; face: "MahjongGame/Box/Crate"; body: "Wood"; at: 0.4 }
