import QtQuick
import Wayfarer

TutorialHint { text: Texts.profileThemesTabTutorial; gap: 40 }
