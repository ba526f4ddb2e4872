import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundSnowfields"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Snowfields"
}
