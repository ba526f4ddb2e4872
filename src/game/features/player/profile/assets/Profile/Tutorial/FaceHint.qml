import QtQuick
import Wayfarer

TutorialHint { text: Texts.profileFaceTutorial; gap: 40 }
