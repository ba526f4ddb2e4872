import QtQuick
import Wayfarer

// What slides over the lobby on the way to the challenge, and stays under its screen as that is left.
Item {
    anchors.fill: parent

    DwcSceneBackdrop {}
}
