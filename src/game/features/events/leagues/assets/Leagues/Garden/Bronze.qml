import QtQuick
import Wayfarer

LeaguesGarden { league: "Bronze"; tone: Theme.wood.bottom; flowers: "🌷"; tree: "🌳" }
