import QtQuick
import Wayfarer

Grid {
    id: root
    width: 980
    columns: 3
    spacing: 22

    ShopPopupSmallPositionsContainer { containerName: "Grid"; container: root }
    ShopPopupViewAnimationTransitIdle { searchTransform: root }
}
