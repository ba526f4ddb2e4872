import QtQuick
import Wayfarer

LeaguesGarden { league: "Silver"; tone: Theme.grey.bottom; flowers: "🌼"; tree: "🌲" }
