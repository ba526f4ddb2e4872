import QtQuick
import Wayfarer

WinRewardItem {
    id: root

    type: "Undo"

    BaseRewardItemViewTextContainer { viewRoot: root.iconRoot; label: root.amountLabel; labelFormat: "×#,##" }
}
