import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "InfinityLives"

    TimeRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
