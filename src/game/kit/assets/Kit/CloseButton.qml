import QtQuick
import Wayfarer

RoundButton {
    objectName: "close"
    size: 112
    tone: Theme.red
    icon: "Close"
}
