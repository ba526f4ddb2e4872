import QtQuick
import Wayfarer

PopupBase {
    id: root
    objectName: "shop"
    still: face

    ShopPopupViewExpandingAnimation {
        id: expanding
        movableItemsHolder: flying
        animationData: ({
            ExpandAnimationCurve: {Values: [0.08, 0.3, 1]}, ExpandAnimationSpeed: 3200, ExpandAnimationItemsDelay: 0.04,
            ExpandMovementThreshold: 3, BounceAnimationCurve: {Values: [1, 2, 1]}, BounceDuration: 0.18, ExpandAnimationBounceOffset: 20
        })
    }
    ShopPopupView {
        id: view
        expandingAnimation: expanding
        spawnTransform: rows
        interactionBlocker: blocker
        views: ["Pack", "SpecialPack", "Pass", "NoAdsPack", "SmallPosition", "Ads", "Offer"].map(name => "ShopPopup/Items/" + name)
        viewContainers: ["ShopPopup/Containers/Slider", "ShopPopup/Containers/SmallPositions"]
        containersToExtract: ["Slider"]
        moreButtonPrefab: "ShopPopup/Items/More"
        idleEffectFrequency: 4
        delayBetweenElementsAnimations: 0.04
    }
    ShopPopupViewAnalytics {}

    // All that it shows, which fades as one picture.
    Item {
        id: face
        anchors.fill: parent

        // The stall's back wall, of planks.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.wood.bottom }
                GradientStop { position: 1; color: Theme.wood.top }
            }

            ClickBlocker {}
            Repeater {
                model: Math.ceil(root.height / 240)
                Rectangle { required property int index; y: 240 * index + 120; width: root.width; height: 8; color: Theme.wood.lip; opacity: 0.25 }
            }
        }

        Item {
            anchors.fill: parent

            SafeZone {}

            Flickable {
                id: list
                anchors { fill: parent; topMargin: 190 }
                contentHeight: rows.y + rows.height + 60
                flickableDirection: Flickable.VerticalFlick
                clip: true

                // Behind the rows, so that they are dealt from under the first one.
                Item { id: flying; x: rows.x; y: rows.y }
                // A short list, such as a place's before it grows, stands in the middle of a tall screen.
                Column { id: rows; x: (parent.width - width) / 2; y: Math.max(110, (list.height - height) * 0.4); width: 980; spacing: 34 }
            }

            Item { id: blocker; anchors.fill: parent; ClickBlocker {} }

            // A striped awning.
            Row {
                y: -400
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: 2 * Math.ceil(root.width / 240) + 1
                    Plate { required property int index; width: 120; height: 660; corner: 60; lip: 10; glossy: false; tone: index % 2 ? Theme.cream : Theme.red }
                }
            }

            Item {
                width: 1080
                anchors.horizontalCenter: parent.horizontalCenter

                CoinsCounter { x: Theme.margin; y: 62; width: 260; hasPlus: false; endSpot: "CoinsBuyMenu"; panelSpot: "CoinsPanelBuyMenu" }
                TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: 36; maximumWidth: 340; text: Texts.shopTitle }
                CloseButton { x: parent.width - width - Theme.margin; y: 52; onClicked: view.Close() }
            }
        }

        Item {
            anchors.fill: parent

            RewardAnimationBuyMenuContainer { variant: "BuyMenu"; preventClick: flightBlocker; rewardBezierCurves: RewardFlights.curves; glowContainer: lifted }
            Item { id: lifted; anchors.fill: parent }
            Item { id: flightBlocker; anchors.fill: parent; visible: false; ClickBlocker {} }
        }
    }
}
