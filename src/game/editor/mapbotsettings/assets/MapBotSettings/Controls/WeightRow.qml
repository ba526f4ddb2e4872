import QtQuick
import Wayfarer

// A weight of the bot's settings, under its description. The row's component goes inside it.
Item {
    readonly property alias label: label
    readonly property alias field: input.field

    width: parent.width
    height: 100

    Label { id: label; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 300; horizontalAlignment: Text.AlignLeft; size: Theme.smallText }
    TextField { id: input; objectName: "weight"; anchors.right: parent.right; width: 280; height: 90 }
}
