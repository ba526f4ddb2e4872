import QtQuick
import Wayfarer

TutorialHint { text: Texts.tugMatchTutorialPlay; below: false; gap: 30 }
