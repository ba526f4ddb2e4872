import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "Shuffle"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
