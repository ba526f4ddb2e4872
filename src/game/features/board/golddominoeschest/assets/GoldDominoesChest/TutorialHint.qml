import QtQuick
import Wayfarer

// Under the bar, over the top of the board, whose gold tiles it speaks of.
TutorialHint { text: Texts.goldTilesTutorial; below: true; gap: 40; tapToContinue: true }
