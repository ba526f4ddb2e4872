import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "lifeAtStake"

    Icon { name: "HeartBroken"; size: parent.width }
    TitleLabel { anchors { right: parent.right; bottom: parent.bottom } text: "-1"; size: Theme.hugeText; tone: Theme.red }
}
