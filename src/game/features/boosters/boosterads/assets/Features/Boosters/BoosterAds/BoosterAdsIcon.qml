import QtQuick
import Wayfarer

RewardIcon { currency: "BoosterAds"; name: "ChestPurple" }
