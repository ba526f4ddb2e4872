import QtQuick
import Wayfarer

// Pops up at the start, arcs to the end in a second, and bursts there while its trail fades.
Item {
    objectName: "rewardFlight"

    x: parent ? parent.width / 2 : 0
    y: parent ? parent.height / 2 : 0

    RewardAnimationsBezierContainer { trailContainer: trail; currencyContainer: icon; bezierCurve: path }
    BezierPath { id: path; bend: RewardFlights.bends[icon.children[0]?.currency] ?? 0.25; follower: head }

    Item {
        id: head

        Item { id: trail }
        Item { id: icon; x: -width / 2; y: -height / 2; width: 170; height: 170; scale: 0 }
        Burst { id: burst; autoPlay: false; colors: [Theme.gold.top, Theme.white] }
    }

    Animator {
        initial: "Fly"
        Clip {
            name: "Fly"
            duration: 1600

            Keyframes { target: icon; scale: [0, 1.25, 1, 0.6, 0]; times: [0, 0.2, 0.35, 0.92, 1]; duration: 1080 }
            Keyframes { target: path; property: "progress"; values: [0, 0, 1]; times: [0, 0.3, 1]; duration: 1000; easing.type: Easing.InOutQuad }
            ClipEvent { at: 1000; onFired: burst.play() }
            ClipEvent { name: "OnFlightEnded" }
        }
    }
}
