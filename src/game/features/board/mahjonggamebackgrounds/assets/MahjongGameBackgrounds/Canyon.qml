import QtQuick
import Wayfarer

Picture {
    objectName: "backgroundCanyon"
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Canyon"
}
