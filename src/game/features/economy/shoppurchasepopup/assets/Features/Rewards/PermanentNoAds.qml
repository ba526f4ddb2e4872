import QtQuick
import Wayfarer

RewardIcon { currency: "PermanentNoAds"; name: "NoAds" }
