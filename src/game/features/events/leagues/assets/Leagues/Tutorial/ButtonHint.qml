import QtQuick
import Wayfarer

TutorialHint { text: Texts.leaguesTutorialButton; gap: 40 }
