import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "Magnet"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
