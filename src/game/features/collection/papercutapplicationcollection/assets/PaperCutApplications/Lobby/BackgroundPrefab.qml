import QtQuick
import Wayfarer

// What slides in from the right as the lobby leaves for the collection.
PaperCutBackdrop { anchors.fill: parent }
