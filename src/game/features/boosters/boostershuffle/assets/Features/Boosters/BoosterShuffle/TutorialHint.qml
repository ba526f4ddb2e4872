import QtQuick
import Wayfarer

TutorialHint { text: Texts.boosterShuffleTutorial; gap: 80 }
