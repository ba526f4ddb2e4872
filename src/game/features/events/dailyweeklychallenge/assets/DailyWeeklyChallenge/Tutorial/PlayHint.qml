import QtQuick
import Wayfarer

TutorialHint { text: Texts.dwcTutorialPlay }
