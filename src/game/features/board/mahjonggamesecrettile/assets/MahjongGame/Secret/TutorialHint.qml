import QtQuick
import Wayfarer

TutorialTileHint { text: Texts.secretTilesTutorial; face: "MahjongGame/Secret/Mark"; body: "Night" }
