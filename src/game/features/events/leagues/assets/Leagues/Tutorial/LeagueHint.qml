import QtQuick
import Wayfarer

TutorialHint { text: Texts.leaguesTutorialLeague; below: true; gap: 30; tapToContinue: true }
