import QtQuick
import Wayfarer

TutorialHint { text: Texts.leaguesTutorialTable; gap: 30; tapToContinue: true }
