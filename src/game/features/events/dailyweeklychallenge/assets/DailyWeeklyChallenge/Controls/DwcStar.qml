import QtQuick
import Wayfarer

// A star in its three looks: not earned, earned in this attempt, earned before. A view takes `star`.
Item {
    id: root

    property real size: 64
    readonly property alias star: component
    readonly property bool looksEmpty: empty.visible
    readonly property bool looksActive: active.visible
    readonly property bool looksPassed: passed.visible

    width: size
    height: size

    DailyWeeklyChallengeStar { id: component; emptyStar: empty; activeStar: active; passedStar: passed }

    Icon { id: empty; anchors.centerIn: parent; name: "StarEmpty"; size: root.size }
    Item {
        id: active
        anchors.fill: parent
        visible: false

        Glow { anchors.centerIn: parent; size: root.size * 1.8; color: Theme.gold.top }
        Icon { id: activeIcon; anchors.centerIn: parent; name: "Star"; size: root.size }
        Animator {
            initial: "Earn"
            Clip {
                name: "Earn"; duration: 500
                Keyframes { target: activeIcon; scale: [0.2, 1.35, 1]; easing.type: Easing.OutBack }
            }
        }
        SoundSystemEventComponent { eventName: "DwcStar"; invokeOnEnable: true }
    }
    Icon { id: passed; anchors.centerIn: parent; name: "Star"; size: root.size; visible: false }
}
