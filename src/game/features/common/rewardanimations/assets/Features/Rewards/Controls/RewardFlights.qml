pragma Singleton
import QtQuick

QtObject {
    // The reward types that fly. Each has an arc of its own, so that those with the same target don't hide each other.
    readonly property var bends: ({Coins: -0.2, InfinityLives: 0.1, Undo: -0.3, Shuffle: -0.15, Magnet: 0.3, EightCell: 0.15, PermanentNoAds: 0})

    // For a container's `rewardBezierCurves`.
    readonly property var curves: Object.keys(bends).map(type => ({Type: type, RewardBezierCurve: "Features/Rewards/Flight"}))
}
