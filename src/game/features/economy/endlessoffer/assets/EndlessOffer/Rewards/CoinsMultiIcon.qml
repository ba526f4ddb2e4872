import QtQuick
import Wayfarer

RewardIcon { currency: "Coins"; name: "Coins3" }
