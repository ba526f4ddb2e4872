import QtQuick
import Wayfarer

// Lies over the face of a secret tile.
Item {
    id: root

    objectName: "secretCover"
    width: 140
    height: 140

    Tile {
        id: cover
        width: root.width
        height: root.height * 1.14
        body: "Night"
        face: "MahjongGame/Secret/Mark"
    }
    Burst { id: sparks; anchors.centerIn: parent; autoPlay: false; shape: Burst.Sparkle; colors: [Theme.purple.top, Theme.highlight, Theme.white] }

    Animator {
        Clip {
            name: "Reveal"; duration: 620
            Keyframes { target: cover.facePicture; rotation: [0, -16, 16, -10, 0]; scale: [1, 1.2]; duration: 320 }
            Keyframes { target: cover; scale: [1, 1.35]; opacity: [1, 0]; delay: 320; duration: 300 }
            ClipEvent { at: 320; onFired: sparks.play() }
            SoundSystemAnimatorComponent { eventName: "Star" }
        }
    }
}
