import QtQuick
import Wayfarer

PopupBase {
    id: root
    objectName: "purchasePopup"
    backdrop: dimmer
    body: board

    // "Show", "Success", "Failed" or "NoInternet".
    property string phase: "Show"
    readonly property bool hasFailed: phase === "Failed" || phase === "NoInternet"

    ShopPurchasePopupView {
        id: view
        animator: phases
        closeButton: okay
        collectingAnimationButton: collect
        coinsOnlyView: coinsOnly
        coinsOnlyRoot: coinsOnlyPlace
        multipleRewardsView: several
        rewardsRoot: others
        infinityLivesRoot: lives
        coinsRoot: coins
        rewardAnimationContainer: flights.container
        hintRestoredText: restoredHint
        hintSuccessPurchaseText: successHint
    }

    Dimmer { id: dimmer }

    Item {
        id: board
        anchors.fill: parent

        Animator {
            id: phases
            Clip { name: "Show" }
            Clip { name: "Success"; target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack; onEntered: { root.phase = name; okay.visible = false } SoundSystemAnimatorComponent { eventName: "Reward" } }
            Clip { name: "Failed"; target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack; onEntered: { root.phase = name; okay.visible = true } }
            Clip { name: "NoInternet"; target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack; onEntered: { root.phase = name; okay.visible = true } }
            Clip { name: "Collect"; target: panel; opacity: 0; Keyframes { target: dimmer; opacity: 0.3 } }
        }

        Spinner { objectName: "purchaseProgress"; anchors.centerIn: parent; visible: root.phase === "Show" }

        Item {
            id: panel
            anchors.centerIn: parent
            width: 930
            height: root.hasFailed ? 820 : 1000
            visible: root.phase !== "Show"

            Panel { anchors.fill: parent }
            TitlePlate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -66
                tone: root.hasFailed ? Theme.blue : Theme.gold
                text: root.phase === "NoInternet" ? Texts.purchaseOfflineTitle : root.hasFailed ? Texts.purchaseFailedTitle : Texts.purchaseSuccessTitle
            }

            Item {
                x: 60; y: 126; width: parent.width - 120
                visible: root.hasFailed

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: root.phase === "NoInternet" ? "Wifi" : "Cart"; size: 190; color: Theme.border }
                Label { y: 200; width: parent.width; height: 190; wrap: true; text: root.phase === "NoInternet" ? Texts.purchaseOffline : Texts.purchaseFailed }
            }

            Item {
                x: 60; y: 126; width: parent.width - 120
                visible: !root.hasFailed

                Inset { width: parent.width; height: 520 }
                Rays { x: (parent.width - size) / 2; y: 10; size: 500; Spot { spotName: "default" } }
                Item {
                    id: coinsOnly
                    width: parent.width

                    Row { id: coinsOnlyPlace; anchors.horizontalCenter: parent.horizontalCenter; y: 150; scale: 1.7 }
                }
                Grid {
                    id: several
                    x: (parent.width - width) / 2
                    y: 260 - height / 2
                    scale: Math.min(1.7, 760 / Math.max(width, 1), 470 / Math.max(height, 1))
                    columns: 1
                    spacing: 16
                    horizontalItemAlignment: Grid.AlignHCenter

                    Row {
                        spacing: 40

                        Row { id: coins }
                        Row { id: lives }
                    }
                    Row { id: others; spacing: 10 }
                }
                Label { id: successHint; y: 550; width: parent.width; text: Texts.purchaseSuccess }
                Label { id: restoredHint; y: 550; width: parent.width; text: Texts.purchaseRestored }
            }

            TextButton { id: collect; objectName: "collect"; x: (parent.width - width) / 2; y: parent.height - height - 80; text: Texts.purchaseCollect; onClicked: view.ShowCollectionRewardAnimation() }
            TextButton { id: okay; objectName: "purchaseOkay"; x: (parent.width - width) / 2; y: collect.y; tone: Theme.blue; text: Texts.purchaseOkay; onClicked: view.Close() }
        }

        Confetti { width: parent.width; visible: root.phase === "Success" }
    }

    RewardFlightLayer { id: flights }
}
