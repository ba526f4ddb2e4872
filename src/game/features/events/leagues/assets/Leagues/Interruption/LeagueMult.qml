import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "leagueBonusAtStake"

    Icon { name: "Leagues/Pictures/Points"; size: parent.width }
}
