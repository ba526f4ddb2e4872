import QtQuick
import Wayfarer

Item {
    anchors.fill: parent

    MahjongGameWinPopupFlyContainerView {
        curveContainer: curves
        bezierCurves: [{Id: "Arc", BezierCurve: "WinPopup/Curves/Arc"}, {Id: "ArcBack", BezierCurve: "WinPopup/Curves/ArcBack"}]
    }
    Item { id: curves }
}
