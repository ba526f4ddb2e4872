import QtQuick
import Wayfarer

LeaguesGarden { league: "Sapphire"; tone: Theme.blue.bottom; flowers: "💐"; tree: "🌴" }
