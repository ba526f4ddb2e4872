import QtQuick
import Wayfarer

// The counts of one tile type that the search may try: from, to and the step.
Column {
    property alias type: range.type

    objectName: "range" + type
    width: parent.width / 2 - 8
    spacing: 4

    LevelRunnerRunUniqRangeItem { id: range; label: caption; inputFieldMin: min.field; inputFieldMax: max.field; inputFieldStep: step.field }

    Label { id: caption; width: parent.width; height: 40; size: Theme.tinyText; color: Theme.softInk; horizontalAlignment: Text.AlignLeft }
    Row {
        spacing: 8
        Repeater {
            model: ["Min", "Max", "Step"]
            Label { width: (parent.parent.width - 16) / 3; height: 30; text: modelData; size: Theme.tinyText; color: Theme.softInk }
        }
    }
    Row {
        spacing: 8
        TextField { id: min; objectName: "min"; width: (parent.parent.width - 16) / 3; height: 84 }
        TextField { id: max; objectName: "max"; width: (parent.parent.width - 16) / 3; height: 84 }
        TextField { id: step; objectName: "step"; width: (parent.parent.width - 16) / 3; height: 84 }
    }
}
