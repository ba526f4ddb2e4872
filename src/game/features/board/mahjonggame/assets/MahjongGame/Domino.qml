import QtQuick
import Wayfarer

// One tile. Its face is put inside it; features that decorate any face add their component here.
Item {
    objectName: "tile"
    width: 140
    height: 140

    MahjongGameDominoButton { imagesView: images; disabledColor: Theme.covered }
    MahjongGameDominoImagesView { id: images }
    SecretTilesDominoButton {}
    GoldDominoesChestDominoButton {}
}
