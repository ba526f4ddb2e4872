import QtQuick
import Wayfarer

RewardIcon { currency: "Shuffle"; name: "BoosterShuffle" }
