import QtQuick
import Wayfarer

TutorialHint { text: Texts.leaguesTutorialBar; below: true; gap: 30; tapToContinue: true }
