import QtQuick
import Wayfarer

// The look of a booster's button. Its view shows the lock or the count, and picks the look of an empty count.
Item {
    id: root

    // The reward type, which also names the spot that such rewards fly to.
    required property string currency
    required property Item overlay
    property alias icon: plate.icon
    property alias buttonName: plate.objectName
    property bool isDimmed: false

    readonly property alias face: face
    readonly property alias button: plate
    readonly property alias lock: lock
    readonly property alias stock: stock
    readonly property alias leftLabel: left
    readonly property alias priceLabel: price
    readonly property alias animator: animator
    readonly property alias catcher: catcher
    readonly property Component hint: BoosterLevelHint {}

    width: 180
    height: 160

    GameTutorialLocation { location: root.currency + "Booster" }

    Item {
        id: face
        width: root.width
        height: root.height

        Spot { spotName: root.currency }
        RewardAnimationSpotElement { glowElement: glow }
        GameTutorialParticipant { participant: "Booster" + root.currency }
        Animator { id: animator }

        Glow { id: glow; anchors.centerIn: parent; size: 380; visible: false }

        IconButton {
            id: plate
            anchors.fill: parent
            iconSize: 108
            tone: lock.visible || root.isDimmed ? Theme.grey : Theme.blue
            picture.grey: lock.visible || root.isDimmed
            onClicked: tutorialEvent.TriggerEvent()

            GameTutorialEventTrigger { id: tutorialEvent; tutorialEvent: "BoosterButtonClicked" }

            Icon { id: lock; objectName: "lock"; x: parent.width - 62; y: -22; name: "Lock"; size: 80; visible: false }

            Item {
                id: stock
                anchors.fill: parent

                Badge {
                    id: count
                    label.objectName: "count"
                    anchors { right: parent.right; rightMargin: -16 }
                    y: -20
                    visible: !coins.visible && !ad.visible

                    RewardAnimationLabel { id: left; text: count.label }
                }
                Pill {
                    id: coins
                    objectName: "price"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 22
                    width: 150
                    height: 56
                    fill: Theme.panel
                    visible: animator.parameters.useCoins ?? false

                    Icon { x: -6; anchors.verticalCenter: parent.verticalCenter; name: "Coin"; size: 62 }
                    Label { id: price; x: 56; width: 84; height: parent.height; size: Theme.smallText }
                }
                Icon {
                    id: ad
                    objectName: "forAd"
                    x: parent.width - 66
                    y: -26
                    name: "PlayAd"
                    size: 88
                    visible: animator.parameters.useAds ?? false
                }
            }
        }
    }

    BoosterHintCatcher { id: catcher; parent: root.overlay }
}
