import QtQuick
import Wayfarer

// High enough to leave the chooser's title above the colours in sight.
TutorialHint { text: Texts.applicationTutorColour; gap: 160 }
