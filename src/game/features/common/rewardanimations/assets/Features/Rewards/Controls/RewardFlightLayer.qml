import QtQuick
import Wayfarer

// Where a screen's rewards fly. Put it last, above everything they pass.
Item {
    id: root

    readonly property alias container: container

    anchors.fill: parent

    RewardAnimationContainer { id: container; rewardBezierCurves: RewardFlights.curves; glowContainer: lifted }
    Item { id: lifted; anchors.fill: parent }
}
