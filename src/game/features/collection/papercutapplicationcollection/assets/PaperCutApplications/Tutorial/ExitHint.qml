import QtQuick
import Wayfarer

TutorialHint {
    text: Texts.applicationTutorExit
    below: true
}
