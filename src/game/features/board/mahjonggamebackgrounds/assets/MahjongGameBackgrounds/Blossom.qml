import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundBlossom"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Blossom"
}
