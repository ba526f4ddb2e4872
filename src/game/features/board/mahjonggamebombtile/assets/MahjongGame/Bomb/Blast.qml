import QtQuick
import Wayfarer

Item {
    objectName: "blast"

    SoundSystemEventComponent { eventName: "Explosion"; invokeOnEnable: true }

    Burst { shape: Burst.Dot; count: 16; size: 150; speed: 620; life: 1200; gravity: -120; colors: [Theme.grey.lip, Theme.grey.bottom] }
    Glow { id: glow; anchors.centerIn: parent; size: 700; color: Theme.gold.bottom }
    Icon { id: flash; anchors.centerIn: parent; name: "MahjongGame/Bomb/Flash"; size: 480 }
    Burst { count: 28; size: 60; speed: 1300; life: 900; colors: [Theme.red.bottom, Theme.gold.bottom, Theme.highlight] }

    Animator {
        initial: "Boom"

        Clip {
            name: "Boom"; duration: 750
            Keyframes { target: flash; scale: [0.1, 1.1, 0.95, 1.2]; opacity: [1, 1, 1, 0]; rotation: [-20, 0, 4, 10]; times: [0, 0.2, 0.6, 1] }
            Keyframes { target: glow; scale: [0.3, 1.5]; opacity: [1, 0] }
        }
    }
}
