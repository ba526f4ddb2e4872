import QtQuick
import Wayfarer

// An icon with its amount beside it.
Item {
    width: 320
    height: 160

    BaseRewardItemViewTextContainer { viewRoot: place; label: amount; labelFormat: "×#,##" }

    Item { id: place; x: 20; y: 10; width: 140; height: 140 }
    TitleLabel { id: amount; objectName: "amount"; x: 165; width: 140; height: parent.height; size: Theme.titleText; tone: Theme.wood }
}
