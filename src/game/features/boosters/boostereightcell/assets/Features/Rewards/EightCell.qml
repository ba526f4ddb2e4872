import QtQuick
import Wayfarer

RewardIcon { currency: "EightCell"; name: "BoosterSlot" }
