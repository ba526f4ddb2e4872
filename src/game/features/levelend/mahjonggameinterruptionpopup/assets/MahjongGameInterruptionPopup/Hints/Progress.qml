import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "progressAtStake"

    Icon { name: "Tiles"; size: parent.width }
}
