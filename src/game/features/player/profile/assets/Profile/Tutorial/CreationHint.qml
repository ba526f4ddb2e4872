import QtQuick
import Wayfarer

TutorialHint { text: Texts.profileCreationTutorial; gap: 40 }
