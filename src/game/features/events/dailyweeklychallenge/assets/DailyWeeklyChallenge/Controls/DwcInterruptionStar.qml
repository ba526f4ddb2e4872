import QtQuick
import Wayfarer

// A star that the selected day has reached, in the interruption popup.
Item {
    id: root

    property int starIndex: 1

    width: 90
    height: 90

    DailyWeeklyChallengeInterruptionPopupStar { starIndex: root.starIndex; starObject: earned }
    Icon { anchors.centerIn: parent; name: "StarEmpty"; size: 84 }
    Icon { id: earned; anchors.centerIn: parent; name: "Star"; size: 84; visible: false }
}
