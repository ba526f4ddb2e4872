import QtQuick
import Wayfarer

// The root of something that a tutorial shows: `faded` fades in and out, and `body` springs.
Item {
    id: root

    property Item faded: root
    property Item body: nothing

    GameTutorialGraphicElementAnimations {
        AnimationControl { animation: player }
    }
    AsyncAnimationComponent {
        id: player
        animator: clips

        AnimationData { name: "spawn"; startTrigger: "spawn" }
        AnimationData { name: "despawn"; startTrigger: "despawn" }
    }
    Animator {
        id: clips

        Clip {
            name: "spawn"; target: root.body; scale: [0.7, 1]; duration: 220; easing.type: Easing.OutBack
            Keyframes { target: root.faded; opacity: [0, 1]; duration: 160 }
            ClipEvent { name: "OnCurrentAnimationFinished" }
        }
        Clip {
            name: "despawn"; target: root.faded; opacity: 0; duration: 120
            ClipEvent { name: "OnCurrentAnimationFinished" }
        }
    }
    Item { id: nothing }
}
