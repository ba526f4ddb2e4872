import QtQuick
import Wayfarer

TutorialHint { text: Texts.profileThemeTutorial; gap: 40 }
