import QtQuick
import Wayfarer

// The three pages of a tug match popup, one shown at a time.
Item {
    id: root

    readonly property alias startView: start.view
    readonly property alias progressView: progress.view
    readonly property alias tableView: table.view
    property var closeButton: null
    property bool hasPlay: true

    implicitWidth: 810
    implicitHeight: 860

    TugMatchStartPage { id: start; anchors.fill: parent; closeButton: root.closeButton }
    TugMatchProgressPage { id: progress; anchors.fill: parent; closeButton: root.closeButton; hasPlay: root.hasPlay }
    TugMatchTablePage { id: table; anchors.fill: parent; closeButton: root.closeButton }
}
