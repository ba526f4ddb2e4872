import QtQuick
import Wayfarer

// Every control of the kit on one page.
Rectangle {
    anchors.fill: parent
    color: Theme.sky

    Flow {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: 24

        CounterPill { icon: "Heart"; text: "4" }
        CounterPill { text: "1,250" }
        IconButton { icon: "Settings" }
        CloseButton {}

        TextButton { objectName: "play"; width: 480; text: "Level 12" }
        AdButton { width: 490; text: "Watch an ad" }
        PriceButton { width: 560; text: "Play on"; price: "100" }
        TextButton { width: 200; height: 110; tone: Theme.red; text: "Give up" }
        TextButton { width: 190; height: 110; interactable: false; text: "Claim" }

        IconButton {
            size: 160
            icon: "BoosterUndo"
            iconSize: 108

            Badge { x: parent.width - 48; y: -20; text: "3" }
        }
        IconButton { size: 160; icon: "Magnet"; iconSize: 108 }
        RoundButton { tone: Theme.purple; icon: "Music" }
        LobbyIcon { icon: "Trophy"; text: "2d 4h"; badge.text: "!" }
        ProgressRing { value: 0.7 }

        Toggle { objectName: "toggle"; isOn: true }
        Toggle {}
        TimerPlate { text: "05:12:44" }
        PageDots { current: 1 }
        ProgressBar { width: 490; value: 0.6; text: "6/10" }
        ProgressBar { width: 490; height: 36; tone: Theme.gold; trackColor: Theme.shade; value: 0.3 }

        Tray {
            width: 640
            height: 220

            Row {
                x: 28
                y: 24
                spacing: 8

                Tile { face: "emoji:🍓" }
                Tile { face: "emoji:🦊"; covered: true }
                Tile { face: "emoji:🦋"; body: "Gold" }
                TraySlot { width: 140; height: 156 }
            }
        }
        Rays {
            size: 200

            Glow { anchors.centerIn: parent; size: 160 }
        }
        Spinner { size: 100 }

        SpeechBubble { width: 560; text: "Tap three tiles of a kind to clear them!" }
        Column {
            TextField { width: 420; placeholder: "Your name" }
            LinkButton { text: "No thanks" }
        }

        Item {
            width: parent.width
            height: 440

            PopupFrame {
                title: "Out of space!"
                dim.visible: false

                ScrollList {
                    width: parent.width
                    height: 130

                    Repeater {
                        model: 3

                        Card {
                            width: parent.width
                            height: 110

                            Label {
                                anchors.fill: parent
                                rich: true
                                text: "Read the <link=terms><u><color=#1f78d1>terms</color></u></link> first 🙂"
                            }
                        }
                    }
                }
            }
        }
    }
}
