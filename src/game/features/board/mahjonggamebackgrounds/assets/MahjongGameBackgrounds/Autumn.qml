import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundAutumn"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Autumn"
}
