import QtQuick
import Wayfarer

// A result waiting in "Temp": accept it into "Final", save it as a file, or delete it.
ResultRow {
    BotResultItemView { syncButton: sync; downloadButton: download; deleteButton: remove; levelText: level; messageText: message }
    IconButton { id: sync; objectName: "sync"; x: parent.width - 3 * 96; y: 8; size: 86; icon: "Tick"; tone: Theme.green }
}
