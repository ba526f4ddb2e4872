import QtQuick
import Wayfarer

LeaguesFinishPopup { move: -1; title: Texts.leaguesDemotedTitle; text: Texts.leaguesDemotedText }
