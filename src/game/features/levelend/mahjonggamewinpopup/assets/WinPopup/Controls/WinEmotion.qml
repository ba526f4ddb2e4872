import QtQuick
import Wayfarer

// The cat cheers in the middle of the stage, and steps back to peep over a sub-popup.
Item {
    id: root

    readonly property var praises: [Texts.winPraise1, Texts.winPraise2, Texts.winPraise3, Texts.winPraise4]
    readonly property int praiseIndex: Math.floor(Math.random() * praises.length)

    function makeRoom() {
        animator.setParameter("Aside", true)
    }

    // The cat is off to fetch the next level.
    function leave() {
        animator.setTrigger("Leave")
    }

    Animator {
        id: animator
        initial: "Cheer"

        Clip {
            name: "Cheer"; duration: 900; next: "Sway"
            Keyframes { target: halo; scale: [0, 1]; duration: 500 }
            Keyframes { target: cat; scale: [0, 1]; delay: 80; duration: 480; easing.type: Easing.OutBack }
            Keyframes { target: heading; scale: [0, 1]; delay: 260; duration: 400; easing.type: Easing.OutBack }
            Keyframes { target: praise; scale: [0, 1]; rotation: [-14, 0]; delay: 480; duration: 400; easing.type: Easing.OutBack }
            ClipEvent { at: 300; onFired: stars.play() }
        }
        // Twelve poses a second: a turned picture this large costs much to draw.
        Clip { name: "Sway"; loop: true; target: cat; rotation: [0, 3, 0, -3, 0]; duration: 2600; rate: 12; easing.type: Easing.Linear }
        Clip { name: "Leave"; target: cat; scale: 0; duration: 110 }
        Clip {
            when: "Aside"; layer: 1; duration: 380
            Keyframes { target: figure; scale: 0.62; shiftY: -380; easing.type: Easing.InOutCubic }
            Keyframes { target: heading; shiftY: -170; easing.type: Easing.InOutCubic }
            Keyframes { target: praise; opacity: 0; duration: 120 }
        }
    }

    Item {
        id: figure
        x: 200; y: 610; width: 680; height: 680

        // The glow and the sunbeams in one picture: the round glow looks the same when it turns with them, and one
        // picture costs half as much to draw as two. It turns as the kit's rays do.
        PosedPicture {
            id: halo
            anchors.centerIn: parent
            width: 1150; height: 1150
            source: "WinPopup/Pictures/Halo"
            color: Theme.highlight
            round: true
            scale: 0
            turnSeconds: 24
            turnRate: 12

            Animator {
                initial: "Turn"
                Clip {
                    name: "Turn"; loop: true; rotation: [0, 360]; duration: halo.turnSeconds * 1000; rate: halo.turnRate
                    easing.type: Easing.Linear
                }
            }
        }
        // Drawn as the halo is, each pose beside the frames and the next of its sway ahead.
        PosedPicture { id: cat; anchors.fill: parent; source: "WinPopup/Pictures/Cat"; scale: 0 }
        WinStars { id: stars; anchors.centerIn: parent; autoPlay: false; count: 26; size: 90; speed: 2400; life: 1000 }
        Item { x: parent.width / 2; y: parent.height * 0.8; Spot { spotName: "WinPopupEmotion" } }
    }

    TitlePlate {
        id: heading
        objectName: "winTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 370
        maximumWidth: 820
        tone: Theme.gold
        text: Texts.winLevelComplete
        scale: 0
    }

    TitleLabel {
        id: praise
        y: 1300; width: parent.width; height: 140
        size: Theme.hugeText
        tone: Theme.gold
        text: root.praises[root.praiseIndex]
        scale: 0
    }
}
