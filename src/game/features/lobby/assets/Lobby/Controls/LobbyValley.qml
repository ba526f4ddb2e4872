import QtQuick
import Wayfarer

// The wayfarer's home, three screens wide: the farm, the cottage and the lake.
Item {
    id: root

    // The lawn in front of the cottage, for the league's garden.
    readonly property alias garden: garden

    width: 3240
    height: 1920

    component Cloud: Picture {
        id: cloud

        property real drift: 70

        source: "Lobby/Cloud"
        height: width * 0.45
        opacity: 0.95

        ParallaxEffectItem { depth: cloud.width / 300 }
        Animator {
            initial: "Drift"
            Clip { name: "Drift"; loop: true; shiftX: [0, cloud.drift, 0]; duration: 40000 }
        }
    }

    component Smoke: Glow {
        id: puff

        property real delay: 0

        x: 1700
        y: 668
        size: 90
        color: Theme.white
        opacity: 0

        Animator {
            initial: "Wait"
            Clip { name: "Wait"; opacity: 0; duration: puff.delay + 1; next: "Rise" }
            Clip {
                name: "Rise"; loop: true; duration: 4200; easing.type: Easing.Linear
                shiftX: [0, 12, 44]; shiftY: [0, -90, -170]; scale: [0.5, 1.2, 1.7]; opacity: [0, 1, 0]
            }
        }
    }

    Glow { x: 1420; y: -40; size: 900; color: Theme.panel }
    Cloud { x: 160; y: 330; width: 340 }
    Cloud { x: 720; y: 210; width: 240; drift: -60 }
    Cloud { x: 1290; y: 290; width: 300 }
    Cloud { x: 1880; y: 420; width: 220; drift: -80 }
    Cloud { x: 2330; y: 240; width: 330 }
    Cloud { x: 2850; y: 390; width: 260; drift: -60 }

    Picture { y: 420; width: 3240; height: 1500; source: "Lobby/Valley" }

    Icon {
        x: 560 - size / 2
        y: 760 - size / 2
        name: "Lobby/Sails"
        size: 400

        NumberAnimation on rotation { from: 0; to: 360; duration: 26000; loops: Animation.Infinite }
    }

    Smoke {}
    Smoke { delay: 1400 }
    Smoke { delay: 2800 }

    Item { id: garden; x: 1300; y: 1180; width: 640; height: 380 }

    Item {
        x: 1885
        y: 1012
        Spot { spotName: "LobbyBirdhouse" }
    }
    Icon {
        id: bird
        objectName: "bird"
        x: 1300
        y: 520
        name: "Lobby/Bird"
        size: 72
        opacity: 0

        FlyInLobbyObjectView { frame: bird; spotName: "LobbyBirdhouse"; animationDuration: 1.4 }
        Animator {
            initial: "Arrive"
            Clip {
                name: "Arrive"; next: "Enter"; duration: 3900
                Keyframes { opacity: 1; delay: 900; duration: 400 }
                Keyframes { shiftX: [-160, 0]; shiftY: [0, 30, -20, 0]; delay: 900; duration: 2200 }
                Keyframes { scaleY: [1, 0.7, 1, 0.7, 1, 0.7, 1, 0.7, 1, 0.7, 1]; delay: 900; duration: 3000 }
                ClipEvent { name: "StartFly"; at: 2500 }
            }
            Clip { name: "Enter"; scale: 0; duration: 200 }
        }
    }
}
