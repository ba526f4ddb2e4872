import QtQuick
import Wayfarer

Row {
    id: root

    property int count: 3
    property int current: 0

    spacing: 20

    Repeater {
        model: root.count

        Pill {
            required property int index

            width: index === root.current ? 60 : 28
            height: 28
            fill: index === root.current ? Theme.blue.bottom : Theme.border

            Behavior on width {
                NumberAnimation { duration: 160 }
            }
        }
    }
}
