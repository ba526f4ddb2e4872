import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "tugMatchAtStake"

    Picture { anchors.fill: parent; source: "TugMatch/Rope" }
}
