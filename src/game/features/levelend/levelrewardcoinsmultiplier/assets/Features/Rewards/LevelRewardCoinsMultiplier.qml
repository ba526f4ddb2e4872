import QtQuick
import Wayfarer

RewardIcon { currency: "LevelRewardCoinsMultiplier"; name: "Coins4" }
