import QtQuick
import Wayfarer

TutorialHint { text: Texts.tugMatchTutorialChest; below: false; gap: 30 }
