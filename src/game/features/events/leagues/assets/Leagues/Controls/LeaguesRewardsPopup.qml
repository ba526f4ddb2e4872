import QtQuick
import Wayfarer

// Rewards of the league: paid as it opens, they fly to their counters from their spots as it closes.
PopupBase {
    id: root

    property alias title: plate.text
    // The picture of each " viewVariant", a kit icon's name; an empty one shows none.
    property var looks: []

    backdrop: dimmer
    body: content

    component Holder: Item {
        id: holder
        property alias container: place
        property string spot
        width: 220
        height: 240
        visible: false
        Inset { anchors.fill: parent }
        Item { id: place; anchors.fill: parent; anchors.margins: 10; onChildrenChanged: if (children.length > 0) children[children.length - 1].anchors.fill = this }
        Item { anchors.centerIn: parent; Spot { spotName: holder.spot } }
    }

    LeaguesRewardsPopupView {
        closeButton: claim
        coinsContainer: coins.container
        coinsHolder: coins
        promotionZoneContainer: promotion.container
        promotionZoneHolder: promotion
        otherContainers: [first.container, second.container, third.container, fourth.container]
        otherHolders: [first, second, third, fourth]
        viewVariants: [look0, look1, look2, look3]
        rewardAnimationContainer: flights.container
        animator: animator
    }

    Dimmer { id: dimmer }

    Item {
        id: content
        objectName: "leaguesRewards"
        anchors.centerIn: parent
        width: 960
        height: stack.y + stack.height + 88

        Animator {
            id: animator
            Clip { name: "Hide"; opacity: 0; scale: 0.9; duration: 200 }
        }
        SoundSystemEventComponent { eventName: "LeaguesBoxOpen"; invokeOnEnable: true }

        Panel { anchors.fill: parent }
        TitlePlate { id: plate; anchors.horizontalCenter: parent.horizontalCenter; y: -66; tone: Theme.gold }

        Stack {
            id: stack
            x: 50
            y: 110
            width: parent.width - 100

            Item {
                id: look
                width: parent.width
                height: 300
                Rays { anchors.centerIn: parent; size: 440 }
                Icon { id: look0; anchors.centerIn: parent; size: 270; name: root.looks[0] ?? ""; visible: false }
                Icon { id: look1; anchors.centerIn: parent; size: 270; name: root.looks[1] ?? ""; visible: false }
                Icon { id: look2; anchors.centerIn: parent; size: 270; name: root.looks[2] ?? ""; visible: false }
                Icon { id: look3; anchors.centerIn: parent; size: 270; name: root.looks[3] ?? ""; visible: false }
            }
            Row {
                spacing: 20
                Holder { id: promotion; spot: "StartSpot-1" }
                Holder { id: coins; spot: "StartSpot0" }
                Holder { id: first; spot: "StartSpot1" }
            }
            Row {
                spacing: 20
                Holder { id: second; spot: "StartSpot2" }
                Holder { id: third; spot: "StartSpot3" }
                Holder { id: fourth; spot: "StartSpot4" }
            }
            TextButton { id: claim; objectName: "leaguesRewardsClaim"; tone: Theme.green; text: Texts.leaguesClaim }
        }
    }

    RewardFlightLayer { id: flights; container.startSpotVariant: "StartSpot0" }
}
