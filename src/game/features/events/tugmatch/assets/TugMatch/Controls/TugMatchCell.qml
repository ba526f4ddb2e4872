import QtQuick
import Wayfarer

// One seat of the bracket: a plate that holds a figure, or the chest of a round still to come.
Item {
    id: root

    property int stage: 0
    property var places: []
    property var next: null
    property var jumpContainer: null
    readonly property alias cell: view

    width: 112
    height: 112

    TugMatchTableCell {
        id: view
        stage: root.stage
        places: root.places
        animator: animator
        charPlace: seat
        playerGlow: glow
        nextStepCell: root.next ? root.next.cell : null
        bezierCurve: curve
        jumpContainer: root.jumpContainer
        jumpAnimTime: 0.7
    }
    BezierPath { id: curve; bend: 0.25 }

    Animator {
        id: animator
        Clip { name: "Chest"; target: chest; opacity: 1; duration: 1 }
        Clip { name: "HideChest"; target: chest; opacity: [1, 0]; scale: [1, 1.4]; duration: 300 }
        Clip { name: "Pass"; target: plate; scale: [1, 1.1, 1]; duration: 300 }
        Clip { name: "Fail"; target: cross; opacity: [0, 1]; scale: [1.6, 1]; duration: 300 }
        Clip { name: "Won"; target: tick; opacity: 1; duration: 1 }
        Clip { name: "Lost"; target: cross; opacity: 1; duration: 1 }
    }

    Glow { id: glow; anchors.centerIn: parent; size: root.width * 1.5; visible: false }
    Pill { id: plate; anchors.fill: parent; fill: Theme.inset }
    Icon { id: chest; anchors.centerIn: parent; name: root.stage === 2 ? "ChestPurple" : root.stage === 1 ? "ChestBlue" : "Chest"; size: root.width * 0.62; opacity: 0 }
    Item { id: seat; anchors.centerIn: parent; width: 96; height: 96 }
    Icon { id: tick; x: root.width - width + 6; y: -6; name: "Check"; size: 40; opacity: 0 }
    Icon { id: cross; x: root.width - width + 6; y: -6; name: "Cross"; size: 40; opacity: 0 }
}
