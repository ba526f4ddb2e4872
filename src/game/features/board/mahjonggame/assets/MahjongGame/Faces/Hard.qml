import QtQuick
import Wayfarer

// Four of these make a match.
DominoFace {
    id: root

    body: "Lilac"

    MahjongGameDominoIconView { image: root.picture }
}
