import QtQuick
import Wayfarer

// Something that flies to the first of its target spots that exists, and is gone on arrival.
Item {
    id: root

    required property var targets
    property real arrivalScale: 0.7

    MahjongGameWinPopupFlyObjectContainerView { flyObjects: [flyer] }
    MahjongGameWinPopupFlyObjectView { id: flyer; flySpotTargets: root.targets; inFly: [shrink]; isDestroyAfterFly: true }
    MahjongGameWinPopupFlyObjectComponentResizer { id: shrink; animTime: 0.5; targetScale: root.arrivalScale; easeType: "InBack" }

    Trail { anchors.centerIn: parent; z: -1; colors: [Theme.gold.top, Theme.white] }
}
