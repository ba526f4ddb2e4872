import QtQuick
import Wayfarer

LeaguesFinishPopup { move: 0; title: Texts.leaguesStayedTitle; text: Texts.leaguesStayedText }
