import QtQuick
import Wayfarer

// The challenge's games without ads, for the rest of the week.
RewardIcon { currency: "DWCNoAds"; name: "NoAds" }
