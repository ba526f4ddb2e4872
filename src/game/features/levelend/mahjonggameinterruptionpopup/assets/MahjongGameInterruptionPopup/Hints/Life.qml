import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "lifeAtStake"

    Icon { name: "HeartBroken"; size: parent.width }
    TitleLabel { anchors { right: parent.right; rightMargin: -30; bottom: parent.bottom; bottomMargin: -24 } text: "-1"; size: Theme.hugeText; tone: Theme.red }
}
