import QtQuick
import Wayfarer

TutorialHint { text: Texts.tutorialSecondTile; gap: -130; hasTail: false }
