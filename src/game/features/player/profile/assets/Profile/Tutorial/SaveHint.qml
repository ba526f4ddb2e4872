import QtQuick
import Wayfarer

TutorialHint { text: Texts.profileSaveTutorial; gap: 40 }
