import QtQuick
import Wayfarer

// A lobby's way into one tool's screen.
TextButton {
    property string screen

    width: parent.width
    height: 130
    tone: Theme.blue

    NavigatorButton { navigationPath: screen }
}
