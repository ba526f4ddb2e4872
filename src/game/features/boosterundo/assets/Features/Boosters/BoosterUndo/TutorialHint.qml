import QtQuick
import Wayfarer

TutorialHint { text: Texts.boosterUndoTutorial; gap: 80 }
