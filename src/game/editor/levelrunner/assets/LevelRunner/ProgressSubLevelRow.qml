import QtQuick
import Wayfarer

// One sub-level's search: its map and state, the table and band it looks for with the counts it tries and the plays
// it spent, the bands found so far, and the rates of the last map.
Item {
    width: parent.width
    height: 174

    LevelRunnerProgressSubLevelView { mapName: map; status: status; progress: progress; found: found; rates: rates }

    Card { anchors.fill: parent }
    Label { id: map; objectName: "map"; x: 20; y: 6; width: parent.width * 0.45; height: 50; bold: true; horizontalAlignment: Text.AlignLeft; size: Theme.smallText }
    Label { id: status; objectName: "status"; x: parent.width * 0.5; y: 6; width: parent.width * 0.5 - 20; height: 50; horizontalAlignment: Text.AlignRight; size: Theme.smallText; color: Theme.link }
    Label { id: progress; objectName: "search"; x: 20; y: 52; width: parent.width - 40; height: 36; horizontalAlignment: Text.AlignLeft; size: Theme.tinyText; color: Theme.softInk }
    Label { id: found; objectName: "found"; x: 20; y: 88; width: parent.width - 40; height: 36; horizontalAlignment: Text.AlignLeft; size: Theme.tinyText; color: Theme.softInk }
    Label { id: rates; objectName: "rates"; x: 20; y: 124; width: parent.width - 40; height: 36; horizontalAlignment: Text.AlignLeft; size: Theme.tinyText; color: Theme.softInk }
}
