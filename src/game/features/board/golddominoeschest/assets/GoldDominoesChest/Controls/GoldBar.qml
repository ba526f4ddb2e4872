import QtQuick
import Wayfarer

// The level's gold tiles and the bags they fill.
Item {
    id: root

    // Where the trails fly.
    property Item flyContainer: root

    objectName: "goldBar"
    width: 500
    height: 70

    GameTutorialLocation { location: "FieldGoldProgress" }
    GameTutorialParticipant { participant: "FieldGoldProgress" }

    component Slot: Item {
        required property int index

        x: parent.pitch * index + (index >= parent.bagAt ? parent.bagRoom : 0)
        width: parent.pitch
        height: parent.height

        GoldDominoesChestProgressBarItemView { activeState: filled }
        Pill { anchors.centerIn: parent; width: parent.width - 5; height: 32; corner: 10; fill: Theme.wood.lip }
        Pill {
            id: filled
            objectName: "goldSlotFilled"
            anchors.centerIn: parent; width: parent.width - 5; height: 32; corner: 10
            fill: Theme.gold.top

            Pill { x: 6; y: 4; width: parent.width - 12; height: 8; fill: Theme.white; opacity: 0.6 }
            Animator {
                initial: "Fill"
                Clip { name: "Fill"; scale: [1.5, 1]; easing.type: Easing.OutBack }
            }
        }
    }

    component Bag: Item {
        id: bag

        property string name
        property real size
        readonly property alias view: view

        anchors.verticalCenter: parent.verticalCenter

        GoldDominoesChestBagView { id: view; bagName: bag.name; smallImage: closed; passIcon: reached }
        Icon { id: closed; anchors.centerIn: parent; name: "GoldDominoesChest/Bag" + bag.name; size: bag.size }
        Icon {
            id: reached
            objectName: "gold" + bag.name + "BagReached"
            anchors.centerIn: parent; name: closed.name; size: bag.size

            Icon { x: bag.size * 0.5; y: bag.size * 0.5; name: "Check"; size: bag.size * 0.58 }
            Animator {
                initial: "Reach"
                Clip { name: "Reach"; scale: [1, 1.45, 1]; duration: 400 }
            }
        }
    }

    component Layout: Item {
        id: layout

        property int count

        anchors.fill: parent

        GoldDominoesChestProgressBarItemsContainer { id: view; goldTilesCount: layout.count; smallBag: small.view; bigBag: big.view }
        Pill { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 30; height: 58 }
        Item {
            id: slots

            // The small bag sits in a gap of its own after the slot that reaches it, so that it covers none.
            readonly property int bagAt: small.view.passCount > 0 && small.view.passCount < layout.count ? small.view.passCount : layout.count
            readonly property real bagRoom: bagAt < layout.count ? 48 : 0
            readonly property real pitch: (layout.width - 104 - bagRoom) / layout.count

            x: 16
            height: parent.height

            Repeater { model: layout.count; Slot {} }
        }
        Bag {
            id: small
            name: "Small"; size: 60
            x: slots.x + slots.pitch * slots.bagAt + slots.bagRoom / 2
            opacity: small.view.passCount > 0 ? 1 : 0
        }
        Bag { id: big; name: "Big"; size: 100; x: layout.width - 42 }
    }

    // A layout is made once a level has as many gold tiles as it is for: most levels have none.
    GoldDominoesChestProgressBarView {
        flyContainer: root.flyContainer
        counts: [3, 6, 9, 12]
        layouts: [three, six, nine, twelve]
    }

    Component { id: three; Layout { count: 3 } }
    Component { id: six; Layout { count: 6 } }
    Component { id: nine; Layout { count: 9 } }
    Component { id: twelve; Layout { count: 12 } }
}
