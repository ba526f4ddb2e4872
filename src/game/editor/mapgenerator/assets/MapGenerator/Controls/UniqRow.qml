import QtQuick
import Wayfarer

// How many distinct faces a tile type gets.
Item {
    id: root
    property string type

    objectName: "uniq" + type
    width: parent.width
    height: 100

    MapGeneratorUniqValueItem { type: root.type; label: label; inputField: input.field }

    Label { id: label; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 260; horizontalAlignment: Text.AlignLeft; size: Theme.smallText }
    TextField { id: input; objectName: "uniqIds"; anchors.right: parent.right; width: 240; height: 90 }
}
