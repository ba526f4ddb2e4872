import QtQuick
import Wayfarer

Grid {
    id: root
    width: 980
    columns: 3
    spacing: 22

    ShopPopupSmallPositionsContainer { containerName: "Grid"; container: root }
    ShopPopupViewAnimationTransitIdle { searchTransform: root; animator: animator }

    Animator {
        id: animator
        Clip { name: "Show"; when: "Show"; scale: [1, 1.04, 1]; duration: 260 }
    }
}
