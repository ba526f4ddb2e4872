import QtQuick
import Wayfarer

// Stands clear of the tray, whose last tile the hint speaks of.
TutorialHint { text: Texts.boosterUndoTutorial; gap: 260 }
