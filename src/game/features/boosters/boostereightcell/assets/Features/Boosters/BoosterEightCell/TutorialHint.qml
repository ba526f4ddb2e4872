import QtQuick
import Wayfarer

TutorialHint { text: Texts.boosterEightCellTutorial; gap: 80; tapToContinue: true }
