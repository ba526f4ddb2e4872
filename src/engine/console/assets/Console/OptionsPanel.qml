import QtQuick
import Wayfarer

Rectangle {
    id: root

    required property DebugConsoleView view

    objectName: "consolePanel"
    color: "#1b2330"

    ClickBlocker {}

    ConsoleText {
        x: 28
        width: close.x - 2 * x
        height: 124
        text: root.view.problem || "Debug console"
        color: root.view.problem ? "#ff7d70" : "#eef3fa"
        font.pixelSize: root.view.problem ? 28 : 44
        elide: Text.ElideRight
    }

    ConsoleButton {
        id: close
        objectName: "consoleClose"
        x: parent.width - width - 20
        y: 20
        width: 170
        text: "Close"
        onClicked: root.view.isOpen = false
    }

    component List: Flickable {
        default property alias rows: column.data

        y: 124
        height: parent.height - y - 20
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: 10
        }
    }

    List {
        id: categories
        x: 20
        width: 370

        Repeater {
            model: root.view.categories

            ConsoleButton {
                required property string modelData

                objectName: "category:" + modelData
                width: categories.width
                text: modelData
                textSize: 28
                isLit: modelData === root.view.category
                onClicked: {
                    options.contentY = 0
                    root.view.category = modelData
                }
            }
        }
    }

    List {
        id: options
        x: categories.x + categories.width + 20
        width: parent.width - x - 20

        Repeater {
            model: root.view.rows

            OptionRow {
                required property int index
                required property var modelData

                width: options.width
                name: modelData.name
                kind: modelData.kind
                value: root.view.values[index] ?? ""
                onApplied: text => root.view.apply(index, text)
                onStepped: direction => root.view.step(index, direction)
            }
        }
    }
}
