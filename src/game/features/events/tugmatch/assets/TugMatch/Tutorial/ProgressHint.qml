import QtQuick
import Wayfarer

TutorialHint { text: Texts.tugMatchTutorialProgress; below: true; gap: 30 }
