import QtQuick
import Wayfarer

// An accepted result in "Final": save it as a file, or delete it.
ResultRow {
    BotResultItemView { downloadButton: download; deleteButton: remove; levelText: level; messageText: message }
}
