import QtQuick
import Wayfarer

TutorialHint { text: Texts.tutorialFirstTile; gap: -130; hasTail: false }
