import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "ApplicationPoints"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel }
}
