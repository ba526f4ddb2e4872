import QtQuick
import Wayfarer

TutorialHint { text: Texts.tutorialThirdTile; gap: -130; hasTail: false }
