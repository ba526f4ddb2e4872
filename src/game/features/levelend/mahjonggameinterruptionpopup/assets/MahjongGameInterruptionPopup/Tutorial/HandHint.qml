import QtQuick
import Wayfarer

TutorialHint { text: Texts.firstLoseHand; tapToContinue: true }
