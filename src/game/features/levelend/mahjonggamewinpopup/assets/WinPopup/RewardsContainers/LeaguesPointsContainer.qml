import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "LeaguesPoints"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
