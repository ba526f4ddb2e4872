import QtQuick
import Wayfarer

DominoFace {
    id: root

    MahjongGameDominoIconView { image: root.picture }
}
