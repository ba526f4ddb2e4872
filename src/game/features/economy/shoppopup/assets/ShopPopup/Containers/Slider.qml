import QtQuick
import Wayfarer

Item {
    id: root
    objectName: "slider"
    width: 980
    height: 480

    ShopPopupSliderContainer {
        id: slider
        containerName: "Slider"
        container: waiting
        swipeTracker: swipes
        animator: animator
        currentItemHolder: current
        nextItemHolder: next
        dotsHolder: dots
        offerSliderContainer: pages
        dotPrefab: Component {
            Pill {
                width: 28; height: 28; fill: Theme.wood.lip

                ShopPopupSliderDotView { activeObj: mark }
                Pill { id: mark; anchors.fill: parent; fill: Theme.panel; visible: false }
            }
        }
    }
    ShopPopupGraphicSwipeTracker { id: swipes; minDistanceThreshold: 90 }
    ShopPopupViewAnimationNoIdle { animator: animator }

    Animator {
        id: animator
        Clip {
            name: "Next"; duration: 380; target: next; x: [1100, 0]; easing.type: Easing.OutCubic
            Keyframes { target: next; opacity: [0, 1]; duration: 100 }
            Keyframes { target: current; x: [0, -1100]; opacity: [1, 0]; easing.type: Easing.OutCubic }
            Keyframes { target: current; property: "visible"; values: [true, false]; delay: 370; duration: 10 }
            onEntered: current.visible = next.visible = true
        }
        Clip {
            name: "Prev"; duration: 380; target: current; x: [-1100, 0]; easing.type: Easing.OutCubic
            Keyframes { target: current; opacity: [0, 1]; duration: 100 }
            Keyframes { target: next; x: [0, 1100]; opacity: [1, 0]; easing.type: Easing.OutCubic }
            Keyframes { target: next; property: "visible"; values: [true, false]; delay: 370; duration: 10 }
            onEntered: current.visible = next.visible = true
        }
        Clip { name: "Show"; when: "Show"; layer: 1; scale: [1, 1.04, 1]; duration: 260 }
        Clip { name: "Hide"; opacity: 0; onExited: root.visible = false }
    }

    Item {
        id: pages
        anchors.fill: parent

        Item { id: waiting; visible: false }
        Item { id: current }
        Item { id: next }

        RoundButton { objectName: "previousOffer"; x: 280; y: 394; size: 88; tone: Theme.blue; icon: "Back"; onClicked: slider.Prev() }
        Row { id: dots; anchors.horizontalCenter: parent.horizontalCenter; y: 422; spacing: 20 }
        RoundButton { objectName: "nextOffer"; x: parent.width - width - 280; y: 394; size: 88; tone: Theme.blue; icon: "Next"; onClicked: slider.Next() }
    }
}
