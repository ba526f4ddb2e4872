import QtQuick
import Wayfarer

// How much of the level is cleared, with a mark where each of its boards ends.
Item {
    id: root

    objectName: "levelProgress"
    width: 440
    height: 70

    MahjongGameTileCountingProgressView {
        text: percent
        textTemplate: Texts.percent
        group: root
        track: bar.fill
        progressImage: bar.fill
        subLevels: subLevels
        useFieldSource: true
    }
    MahjongGameTileCountingProgressViewSubLevels {
        id: subLevels
        container: delimiters
        delimiter: Component {
            Pill { objectName: "subLevelMark"; width: 6; height: 34; fill: Theme.white }
        }
    }

    Pill { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 58 }
    ProgressBar {
        id: bar
        anchors.verticalCenter: parent.verticalCenter
        x: 7; width: parent.width - 122; height: 44
    }
    Item { id: delimiters; anchors.fill: bar }
    Label {
        id: percent
        anchors { left: bar.right; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        size: Theme.smallText
        color: Theme.white
    }
}
