import QtQuick
import Wayfarer

// A bubble that speaks of its location, from above or below, and keeps clear of the screen's sides.
TutorialElement {
    id: root

    property alias text: bubble.text
    property bool below: false
    // The room left for a hand or an arrow.
    property real gap: 60
    property bool hasTail: true
    // Tells that the stage ends at any tap.
    property bool tapToContinue: false

    anchors.fill: parent
    body: bubble

    GameTutorialScreenFit { id: fit; width: bubble.width + 2 * Theme.margin }

    SpeechBubble {
        id: bubble
        objectName: "tutorialHint"
        x: (root.width - width) / 2 + fit.shift
        y: root.below ? root.height + root.gap : -root.gap - height
        width: 840
        tail: !root.hasTail ? "" : root.below ? "top" : "bottom"
        tailX: Math.max(90, Math.min(width / 2 - fit.shift, width - 90))
        // Inside the bubble, so that it covers nothing that the bubble speaks of.
        footer: root.tapToContinue ? tapToContinue.height + 8 : 0

        TutorialContinueLabel {
            id: tapToContinue
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 28
            visible: root.tapToContinue
        }
    }
}
