import QtQuick
import Wayfarer

TutorialHint { text: Texts.boosterMagnetTutorial; gap: 80 }
