import QtQuick
import Wayfarer

TutorialHint { text: Texts.applicationTutorButton }
