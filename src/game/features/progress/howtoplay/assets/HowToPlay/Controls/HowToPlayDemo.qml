import QtQuick
import Wayfarer

// A small board over a tray. Everything on it is a function of `time`, which its block runs from 0 to `duration`.
// Times are seconds, and places are centres.
Item {
    id: root

    property real time: 0
    property real duration: 3.6
    // As on the board: a tray of seven.
    property int slotCount: 7
    property bool hasTray: true
    // What the hand taps: [{at, place}, …].
    property var taps: []
    // Of the tray's slots, and of the board's tiles.
    readonly property real pitch: 400 / slotCount
    readonly property real boardPitch: 80
    readonly property real boardBottom: 146
    readonly property real trayY: 258

    // 0 before `from`, 1 from `length` later on.
    function ramp(from, length) {
        const share = Math.max(0, Math.min((time - from) / length, 1))
        return share * share * (3 - 2 * share)
    }

    // Up and down again.
    function pulse(from, length) {
        return Math.sin(ramp(from, length) * Math.PI)
    }

    // Five columns and two rows.
    function cell(column, row) {
        return Qt.point(55 + boardPitch * column, 62 + 84 * row)
    }

    function slot(index) {
        return Qt.point(15 + pitch * (index + 0.5), trayY)
    }

    // 0 on the board, 1 in the tray, and between the two on the way.
    function trayShare(place) {
        return Math.max(0, Math.min((place.y - boardBottom) / (trayY - boardBottom), 1))
    }

    // Where something is that starts at `place` and sets off for each move's `place` at its `at`.
    function follow(place, moves, length) {
        let x = place.x, y = place.y
        for (const move of moves) {
            const share = ramp(move.at, length)
            x += (move.place.x - x) * share
            y += (move.place.y - y) * share
        }
        return Qt.point(x, y)
    }

    width: 430
    height: 320

    Tray {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262 - height * 0.5
        width: 836
        height: root.pitch * 2.1 + 54
        scale: 0.5
        visible: root.hasTray
    }

    Repeater {
        model: root.hasTray ? root.slotCount : 0

        TraySlot {
            objectName: "guideSlot"
            x: root.slot(index).x - width / 2
            y: root.slot(index).y - height / 2
            width: (root.pitch - 6) * 2
            height: width * 1.14
            scale: 0.5
        }
    }

    Icon {
        readonly property point place: root.taps.length === 0 ? Qt.point(0, 0)
            : root.follow(root.taps[0].place, root.taps.map(tap => ({at: tap.at - 0.45, place: tap.place})), 0.3)

        x: place.x - 0.38 * size + 8
        y: place.y + 4
        z: 10
        name: "Hand"
        size: 96
        transformOrigin: Item.Top
        opacity: root.taps.length === 0 ? 0
            : root.ramp(root.taps[0].at - 0.5, 0.2) - root.ramp(root.taps[root.taps.length - 1].at + 0.15, 0.2)
        scale: root.taps.reduce((scale, tap) => scale - 0.2 * root.pulse(tap.at - 0.15, 0.3), 1)
    }
}
