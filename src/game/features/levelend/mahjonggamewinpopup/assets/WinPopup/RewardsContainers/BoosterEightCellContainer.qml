import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "EightCell"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
