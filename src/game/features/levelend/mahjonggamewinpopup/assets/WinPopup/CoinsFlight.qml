import QtQuick
import Wayfarer

// A stream of coins. The first arrives after a second, when the counter starts to count.
Item {
    id: root

    component Coin: Item {
        id: coin

        required property var points
        required property int turn

        BezierPath { id: path; points: coin.points; bend: [0.3, -0.22, 0.12, -0.36][coin.turn % 4]; follower: head }
        Item {
            id: head
            Icon { id: face; anchors.centerIn: parent; name: "Coin"; size: 104; scale: 0 }
        }
        Animator {
            initial: "Fly"
            Clip {
                name: "Fly"
                Keyframes { target: face; scale: [0, 1.15, 1, 0.85, 0]; times: [0, 0.2, 0.4, 0.95, 1]; delay: 250 + coin.turn * 80; duration: 790 }
                Keyframes { target: path; property: "progress"; values: [0, 1]; delay: 250 + coin.turn * 80; duration: 750; easing.type: Easing.InQuad }
            }
        }
    }

    objectName: "coinsFlight"

    RewardAnimationsBezierContainer { trailContainer: trail; currencyContainer: unused; bezierCurve: lead }
    BezierPath { id: lead; points: [start, end]; bend: 0.3; follower: trail }
    Animator {
        initial: "Fly"
        Clip {
            name: "Fly"; duration: 1000; next: "Land"
            Keyframes { target: lead; property: "progress"; values: [0, 0, 1]; times: [0, 0.25, 1]; easing.type: Easing.InQuad }
        }
        Clip {
            name: "Land"; duration: 900
            onEntered: burst.play()
            SoundSystemAnimatorComponent { eventName: "Coins" }
            ClipEvent { name: "OnFlightEnded" }
        }
    }

    Item { id: start }
    Item {
        id: end
        Burst { id: burst; autoPlay: false; speed: 700; size: 44; colors: [Theme.gold.top, Theme.white] }
    }
    Item { id: trail }
    Item { id: unused; visible: false }

    Coin { points: [start, end]; turn: 0 }
    Coin { points: [start, end]; turn: 1 }
    Coin { points: [start, end]; turn: 2 }
    Coin { points: [start, end]; turn: 3 }
    Coin { points: [start, end]; turn: 4 }
    Coin { points: [start, end]; turn: 5 }
    Coin { points: [start, end]; turn: 6 }
    Coin { points: [start, end]; turn: 7 }
}
