import QtQuick
import Wayfarer

// One sub-level's search: its map and state, the band it looks for with its counts, and the last rates.
Item {
    width: parent.width
    height: 110

    LevelRunnerProgressSubLevelView { mapName: map; status: status; progress: progress; rates: rates }

    Card { anchors.fill: parent }
    Label { id: map; objectName: "map"; x: 20; y: 6; width: parent.width * 0.45; height: 50; bold: true; horizontalAlignment: Text.AlignLeft; size: Theme.smallText }
    Label { id: status; objectName: "status"; x: parent.width * 0.5; y: 6; width: parent.width * 0.48; height: 50; horizontalAlignment: Text.AlignRight; size: Theme.smallText; color: Theme.link }
    Label { id: progress; objectName: "search"; x: 20; y: 56; width: parent.width * 0.5; height: 46; horizontalAlignment: Text.AlignLeft; size: Theme.tinyText; color: Theme.softInk }
    Label { id: rates; objectName: "rates"; x: parent.width * 0.52; y: 56; width: parent.width * 0.46; height: 46; horizontalAlignment: Text.AlignRight; size: Theme.tinyText; color: Theme.softInk }
}
