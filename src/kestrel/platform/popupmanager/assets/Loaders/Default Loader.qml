import QtQuick
import Wayfarer

// Holds presses back while a popup loads. It only shows itself when that takes long enough to notice.
Dimmer {
    objectName: "PopupLoader"
    z: 1
    opacity: 0

    SequentialAnimation on opacity {
        PauseAnimation { duration: 250 }
        NumberAnimation { to: 1; duration: 200 }
    }

    Spinner { anchors.centerIn: parent }
}
