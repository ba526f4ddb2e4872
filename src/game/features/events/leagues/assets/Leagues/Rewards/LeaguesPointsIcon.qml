import QtQuick
import Wayfarer

RewardIcon { currency: "LeaguesPoints"; name: "Leagues/Pictures/Points" }
