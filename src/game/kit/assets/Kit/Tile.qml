import QtQuick
import Wayfarer

// A tile with its face. `body` names a picture in Kit/Tiles. With `drawsFace` the face is drawn into the body's
// picture, for a tile whose face never moves on its own.
TilePicture {
    id: root

    property string body: "Cream"
    property alias face: emblem.name
    readonly property alias facePicture: emblem
    property bool covered: false

    width: 140
    height: width * 1.14
    source: "Kit/Tiles/" + body + (width > height * 1.3 ? "Wide" : "")
    fit: Picture.Stretch
    color: covered ? Theme.covered : Theme.white
    faceItem: emblem

    Icon {
        id: emblem
        x: (root.width - width) / 2
        y: root.height * 0.43 - height / 2
        size: Math.min(root.width * 0.72, root.height * 0.63)
        color: root.color
        visible: !root.drawsFace
    }
}
