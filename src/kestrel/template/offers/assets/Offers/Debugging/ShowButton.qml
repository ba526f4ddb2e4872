import QtQuick
import Wayfarer

TextButton {
    id: root
    objectName: "show" + label.text
    width: 220
    height: 96
    tone: Theme.purple

    SingleOfferDebuggingViewShowButton { button: root; text: root.label }
}
