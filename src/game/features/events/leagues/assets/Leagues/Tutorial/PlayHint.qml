import QtQuick
import Wayfarer

TutorialHint { text: Texts.leaguesTutorialPlay; gap: 40 }
