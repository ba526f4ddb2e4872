pragma Singleton
import QtQuick

QtObject {
    // The reward types that fly, for a container's `rewardBezierCurves`.
    readonly property var curves: ["Coins", "InfinityLives", "Undo", "Shuffle", "Magnet", "EightCell", "PermanentNoAds"]
        .map(type => ({Type: type, RewardBezierCurve: "Features/Rewards/Flight"}))
}
