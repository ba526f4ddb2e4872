import QtQuick
import Wayfarer

TutorialHint { text: Texts.tutorialTray; tapToContinue: true }
