import QtQuick
import Wayfarer

// Darkens what lies behind a popup and keeps presses from it.
Shade {
    anchors.fill: parent
    color: Theme.dim

    ClickBlocker {}
}
