import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundSeaside"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Seaside"
}
