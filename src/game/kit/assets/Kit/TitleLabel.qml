import QtQuick
import Wayfarer

// White outlined text, readable on a plate of its tone, on a picture or on the dimmer.
Label {
    property var tone: Theme.blue

    size: Theme.titleText
    color: Theme.white
    outlineColor: tone.lip
    shadowColor: tone.lip
}
