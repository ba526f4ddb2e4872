import QtQuick
import Wayfarer

// Lies over the face of a gold tile: the same picture on gold, inside a ring that loses a quarter with each pick.
Item {
    id: root

    objectName: "goldIcon"
    width: 140
    height: 140

    component Quarter: Drawing {
        property int index
        property color stroke: Theme.red.bottom
        property real thickness: 0.075

        function point(degrees) {
            const angle = (index * 90 + degrees) * Math.PI / 180
            return `${width * (0.5 + 0.41 * Math.sin(angle))} ${width * (0.5 - 0.41 * Math.cos(angle))}`
        }

        anchors.fill: parent
        function elements() {
            return `<path d="M${point(10)}A${width * 0.41} ${width * 0.41} 0 0 1 ${point(80)}" fill="none" `
                + `stroke="${stroke}" stroke-width="${width * thickness}" stroke-linecap="round"/>`
        }
    }
    component Shadow: Quarter { stroke: Theme.white; thickness: 0.115 }
    component Sparks: Burst {
        property int index

        x: parent.width * (index < 2 ? 0.8 : 0.2)
        y: parent.height * (index === 0 || index === 3 ? 0.2 : 0.8)
        visible: false
        shape: Burst.Sparkle; count: 6; size: 30; speed: 220
        colors: [Theme.red.top, Theme.white]
    }

    GoldDominoesChestDominoProgressAnimator {
        animator: animator
        picture: emblem
        progress: [first, second, third, fourth]
        progressShadow: [firstShadow, secondShadow, thirdShadow, fourthShadow]
        progressParticles: [firstSparks, secondSparks, thirdSparks, fourthSparks]
    }
    Animator {
        id: animator

        Clip {
            name: "GoldenReveal"; duration: 500
            Keyframes { target: ring; rotation: [-120, 0]; scale: [1.25, 1]; easing.type: Easing.OutCubic }
            ClipEvent { at: 0; onFired: glitter.play() }
        }
    }

    Tile { width: root.width; height: root.height * 1.14; body: "Gold" }
    // Yellow pictures would be lost on the gold.
    Pill { anchors.centerIn: ring; width: root.width * 0.68; height: width; fill: Theme.cream.top; opacity: 0.85 }
    Icon { id: emblem; anchors.centerIn: ring; size: root.width * 0.56 }
    Item {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.02
        width: root.width * 0.95
        height: width

        Shadow { id: firstShadow; index: 0 }
        Shadow { id: secondShadow; index: 1 }
        Shadow { id: thirdShadow; index: 2 }
        Shadow { id: fourthShadow; index: 3 }
        Quarter { id: first; objectName: "goldStep"; index: 0 }
        Quarter { id: second; objectName: "goldStep"; index: 1 }
        Quarter { id: third; objectName: "goldStep"; index: 2 }
        Quarter { id: fourth; objectName: "goldStep"; index: 3 }
        Sparks { id: firstSparks; index: 0 }
        Sparks { id: secondSparks; index: 1 }
        Sparks { id: thirdSparks; index: 2 }
        Sparks { id: fourthSparks; index: 3 }
    }
    Burst { id: glitter; anchors.centerIn: ring; autoPlay: false; shape: Burst.Sparkle; count: 10; colors: [Theme.highlight, Theme.white] }
}
