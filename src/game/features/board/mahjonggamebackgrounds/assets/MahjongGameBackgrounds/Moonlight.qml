import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundMoonlight"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Moonlight"
}
