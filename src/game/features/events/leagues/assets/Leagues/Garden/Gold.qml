import QtQuick
import Wayfarer

LeaguesGarden { league: "Gold"; tone: Theme.gold.bottom; flowers: "🌻"; tree: "🌳" }
