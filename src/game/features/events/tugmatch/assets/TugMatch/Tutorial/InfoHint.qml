import QtQuick
import Wayfarer

TutorialHint { text: Texts.tugMatchTutorialHint; below: false; gap: 30 }
