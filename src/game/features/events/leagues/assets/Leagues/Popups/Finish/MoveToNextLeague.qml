import QtQuick
import Wayfarer

LeaguesFinishPopup { move: 1; title: Texts.leaguesPromotedTitle; text: Texts.leaguesPromotedText }
