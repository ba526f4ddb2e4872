import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "Coins"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
