import QtQuick
import Wayfarer

// Two of these make a match.
DominoFace {
    id: root

    body: "Mint"

    MahjongGameDominoIconView { image: root.picture }
}
