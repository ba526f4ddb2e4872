import QtQuick
import Wayfarer

// Stands in for a screen whose feature is not in a pipeline.
Picture {
    anchors.fill: parent
    fit: Picture.Cover
    source: "MahjongGameBackgrounds/Pictures/Meadow"
}
