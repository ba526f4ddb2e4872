import QtQuick
import Wayfarer

LeaguesGarden { league: "Diamond"; tone: Theme.purple.bottom; flowers: "🌸"; tree: "🎄" }
