import QtQuick
import Wayfarer

// One tile type's share of a layout, with how many more of its sets fit.
Card {
    id: root
    property string type

    objectName: "type" + type
    width: parent.width
    height: 250

    MapSettingsTypeConfig {
        type: root.type
        title: title
        available: available
        count: count.field
        priority: priority.field
        fromLayer: fromLayer.field
        toLayer: toLayer.field
        inBox: inBox.toggle
    }

    Column {
        x: 24; y: 16
        width: parent.width - 48
        spacing: 6

        Row {
            width: parent.width
            Label { id: title; width: parent.width * 0.35; height: 50; horizontalAlignment: Text.AlignLeft; bold: true }
            Label { id: available; objectName: "available"; width: parent.width * 0.65; height: 50; size: Theme.tinyText; color: Theme.softInk; horizontalAlignment: Text.AlignRight }
        }
        Row {
            spacing: 16
            EditorField { id: count; objectName: "count"; width: 190; title: Texts.editorCombinations }
            EditorField { id: priority; objectName: "priority"; width: 170; title: Texts.editorPriority }
            EditorField { id: fromLayer; objectName: "fromLayer"; width: 170; title: Texts.editorFromLayer }
            EditorField { id: toLayer; objectName: "toLayer"; width: 170; title: Texts.editorToLayer }
            Column {
                Label { width: 150; text: Texts.editorInBox; size: Theme.tinyText; color: Theme.softInk }
                Toggle { id: inBox; objectName: "inBox"; width: 150; height: 80 }
            }
        }
    }
}
