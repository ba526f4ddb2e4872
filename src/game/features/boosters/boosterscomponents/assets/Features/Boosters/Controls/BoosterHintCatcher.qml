import QtQuick
import Wayfarer

// Covers its parent while a hint is shown, so that a tap anywhere closes the hint.
Item {
    objectName: "closeHint"
    anchors.fill: parent
    visible: false

    ButtonBehaviour {}
}
