import QtQuick
import Wayfarer

// The wayfarer's home, three screens wide: the farm, the cottage and the lake.
Item {
    id: root

    // The lawn in front of the cottage, for the league's garden.
    readonly property alias garden: garden

    width: 3240
    height: 1920

    // The scenery moves slowly, so it moves on every fifth frame only; and only for a while after the lobby opens and
    // while the pages are swiped, so that a lobby left alone draws nothing. The smoke thins out before it rests.
    property bool stirred: false
    property real seconds: 0
    property real restsAt: 6
    readonly property real liveliness: Math.min(Math.max((restsAt - seconds) / 1.5, 0), 1)
    onStirredChanged: if (stirred) restsAt = Math.max(restsAt, seconds + 6)
    Timer {
        interval: 1000 / 12
        repeat: true
        running: root.stirred || root.seconds < root.restsAt
        onTriggered: root.seconds += interval / 1000
    }

    component Cloud: Picture {
        id: cloud

        property real drift: 70

        source: "Lobby/Cloud"
        height: width * 0.45
        opacity: 0.95
        transform: Translate { x: cloud.drift * (1 - Math.cos(root.seconds * Math.PI / 20)) / 2 }

        ParallaxEffectItem { depth: cloud.width / 300 }
    }

    component Smoke: Glow {
        property real lead: 0
        readonly property real age: (root.seconds / 4.2 + lead) % 1

        x: 1690 + 44 * age * age
        y: 658 - 170 * age
        size: 110
        color: Theme.white
        opacity: (1 - Math.abs(2 * age - 1)) * root.liveliness
        visible: opacity > 0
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
        rotation: root.seconds * 14
    }

    Smoke {}
    Smoke { lead: 1 / 3 }
    Smoke { lead: 2 / 3 }

    // A tall screen scales the valley up; the garden keeps its size, so that it stays clear of the icons beside it.
    Item { id: garden; x: 1300; y: 1180; width: 640; height: 380; transformOrigin: Item.Bottom; scale: 1 / Math.max(1, root.scale) }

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
