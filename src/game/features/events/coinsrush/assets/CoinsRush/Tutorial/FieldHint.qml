import QtQuick
import Wayfarer

TutorialHint { text: Texts.coinsRushFieldTutorial; below: true }
