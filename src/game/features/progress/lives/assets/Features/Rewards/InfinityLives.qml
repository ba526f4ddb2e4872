import QtQuick
import Wayfarer

RewardIcon { currency: "InfinityLives"; name: "HeartInfinite" }
