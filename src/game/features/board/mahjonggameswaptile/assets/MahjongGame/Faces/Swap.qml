import QtQuick
import Wayfarer

// Two of these make a match, so it has the colour of the other pairs.
DominoFace {
    id: root

    body: "Mint"

    MahjongGameDominoIconView { image: root.picture }
}
