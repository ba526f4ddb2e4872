import QtQuick
import Wayfarer

LeaguesGarden { league: "Ruby"; tone: Theme.red.bottom; flowers: "🌹"; tree: "🌳" }
