import QtQuick
import Wayfarer

TutorialHint { text: Texts.coinsRushLevelsTutorial }
