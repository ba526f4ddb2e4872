pragma Singleton
import QtQuick

// The values that every tile's clips pass through, made once: a list written into each clip was a new script array
// for each of the board's tiles, and most of what making a tile left for the script engine's collector.
QtObject {
    readonly property var collectScale: [0.96, 1.16, 1]
    readonly property var collectTimes: [0, 0.35, 1]
    readonly property var swapScale: [1, 1.2, 1]
    readonly property var swapRotation: [0, 14, 0]
    readonly property var shuffleScale: [1, 0.8, 1]
    readonly property var shuffleRotation: [0, -16, 10, 0]
    readonly property var ghostOpacity: [0.6, 0]
    readonly property var ghostScale: [1, 0.8]
    readonly property var winScale: [1, 1.18, 0]
    readonly property var winShiftY: [0, -56, -120]
    readonly property var winTimes: [0, 0.36, 1]
    readonly property var afterDown: ["Down"]
}
