import QtQuick
import Wayfarer

// A tile of a HowToPlayDemo.
Item {
    id: root

    property point place
    // [{at, place}, …]
    property var moves: []
    property real appearsAt: -1
    property real clearsAt: Infinity
    property alias face: tile.face
    property alias body: tile.body
    property alias covered: tile.covered

    property Item demo: parent
    readonly property point centre: demo.follow(place, moves, 0.35)
    readonly property real cleared: demo.ramp(clearsAt, 0.35)

    x: centre.x - width / 2
    y: centre.y - height / 2 - 30 * cleared
    z: moves.length > 0 && demo.time > moves[0].at ? 2 : 1
    width: tile.width
    height: tile.height
    scale: demo.ramp(appearsAt, 0.2) * (1 - cleared + 0.6 * demo.pulse(clearsAt, 0.35))

    // Drawn once at the board's size, and scaled down into the tray's smaller slots.
    Tile {
        id: tile
        width: root.demo.boardPitch - 6
        scale: 1 - (1 - (root.demo.pitch - 6) / width) * root.demo.trayShare(root.centre)
    }
}
