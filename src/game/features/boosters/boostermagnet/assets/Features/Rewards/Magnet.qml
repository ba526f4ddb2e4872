import QtQuick
import Wayfarer

RewardIcon { currency: "Magnet"; name: "Magnet" }
