pragma Singleton
import QtQuick

// Every colour, type size and measure of the game's look.
QtObject {
    // Tones of a Plate: its face from top to bottom, and the lip beneath it.
    readonly property var green: ({ top: "#8be04e", bottom: "#4fb52c", lip: "#2f8020" })  // main action
    readonly property var blue: ({ top: "#5cc4ff", bottom: "#2b8fe6", lip: "#1b62ad" })   // secondary, titles
    readonly property var gold: ({ top: "#ffd95a", bottom: "#ffa726", lip: "#c46f10" })   // rewards, ads
    readonly property var red: ({ top: "#ff7d70", bottom: "#e8443b", lip: "#a32a24" })    // close, danger
    readonly property var purple: ({ top: "#c78bff", bottom: "#9050e0", lip: "#5d2ca3" }) // hard levels, offers
    readonly property var grey: ({ top: "#cdd2d9", bottom: "#a2a9b5", lip: "#6d7584" })   // unavailable
    readonly property var cream: ({ top: "#fffdf6", bottom: "#ffefcd", lip: "#d39c55" })  // cards
    readonly property var wood: ({ top: "#cb8846", bottom: "#ad6a2f", lip: "#6b3d17" })

    readonly property color panel: "#fff6e0"
    readonly property color inset: "#f3e0b8"
    readonly property color border: "#e3ad68"
    readonly property color ink: "#6b4420"
    readonly property color softInk: "#9a7446"
    readonly property color white: "#ffffff"
    readonly property color good: "#3d9a25"
    readonly property color bad: "#e0392f"
    readonly property color link: "#1f78d1"
    readonly property color highlight: "#ffe36b"
    readonly property color sky: "#6ec3f5"
    readonly property color night: "#1c2a4a"
    readonly property color dim: "#b8101a30"
    readonly property color shade: "#66102848"
    readonly property color shadow: "#48201000"
    readonly property color covered: "#9a9caa" // multiplies a tile that cannot be picked

    readonly property string family: "Quicksand"
    readonly property int tinyText: 28
    readonly property int smallText: 36
    readonly property int bodyText: 46
    readonly property int largeText: 58
    readonly property int titleText: 72
    readonly property int hugeText: 104

    readonly property int margin: 36
    readonly property int spacing: 32
    readonly property int radius: 44
}
