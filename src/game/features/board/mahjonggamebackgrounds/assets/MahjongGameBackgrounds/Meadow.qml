import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundMeadow"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Meadow"
}
