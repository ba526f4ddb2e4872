import QtQuick
import Wayfarer

Item {
    objectName: "goldTrail"

    GoldDominoesChestFlyAnimator { animator: animator; animationTime: 1.2 }
    Animator {
        id: animator

        Clip {
            name: "TileFly"; duration: 900
            Keyframes { target: nugget; scale: [0.6, 1.25, 0.5, 0]; rotation: [0, -20, 360, 360]; times: [0, 0.2, 0.88, 1] }
            ClipEvent { at: 0; onFired: sparkles.play() }
            ClipEvent { at: 800; onFired: sparkles.stop() }
            SoundSystemAnimatorComponent { eventName: "Star" }
        }
    }

    Trail { id: sparkles; autoPlay: false; colors: [Theme.gold.top, Theme.white] }
    Tile { id: nugget; anchors.centerIn: parent; width: 84; body: "Gold"; face: "Sparkle"; scale: 0 }
}
