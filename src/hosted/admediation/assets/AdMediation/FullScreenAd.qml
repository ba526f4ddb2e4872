import QtQuick
import Wayfarer

Rectangle {
    objectName: "sampleAd"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.blue.lip }
        GradientStop { position: 1; color: Theme.night }
    }

    AdMediationView { id: view }
    ClickBlocker {}
    Creative { id: creative; number: view.creative }

    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1920

        Pill {
            x: Theme.margin; y: 66
            width: 620; height: 84
            Label { anchors { fill: parent; leftMargin: 30; rightMargin: 30 } color: Theme.white; text: Texts.sampleAdLabel }
        }
        CloseButton { objectName: "closeAd"; anchors { right: parent.right; rightMargin: Theme.margin } y: 46; onClicked: view.CloseAd() }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            width: 930
            height: 1130
            scale: 1 - 0.15 * Math.pow(Math.max(1 - view.elapsed / 0.3, 0), 3)

            Panel { anchors.fill: parent }
            Inset {
                x: 60; y: 70
                width: 810; height: 560

                Icon { anchors.centerIn: parent; name: "Rays"; size: 550; color: Theme.highlight; rotation: 15 * view.elapsed }
                Tile { x: 90; y: 200; width: 190; rotation: -14; body: "Mint"; face: creative.faces[1] }
                Tile { x: 530; y: 200; width: 190; rotation: 14; body: "Lilac"; face: creative.faces[2] }
                Tile {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 11 * (Math.cos(4 * view.elapsed) - 1)
                    width: 280
                    face: creative.faces[0]
                }
            }
            TitleLabel { x: 60; y: 655; width: 810; height: 110; size: Theme.titleText; tone: creative.tone; text: creative.title }
            Label { x: 60; y: 775; width: 810; height: 80; text: creative.slogan }
            TextButton {
                objectName: "adLearnMore"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 890; height: 140
                visible: !view.clicked
                tone: Theme.blue
                text: Texts.sampleAdLearnMore
                onClicked: view.ClickAd()
            }
            Label { x: 90; y: 890; width: 750; height: 140; visible: view.clicked; wrap: true; color: Theme.softInk; text: Texts.sampleAdNothingToBuy }
        }

        Stack {
            y: 1490
            width: parent.width

            TitleLabel {
                objectName: "adStatus"
                width: 930; height: 90
                size: Theme.largeText
                tone: view.watched ? Theme.green : Theme.blue
                text: !view.rewarded ? Texts.format(Texts.sampleAdEndsIn, view.secondsLeft)
                    : view.watched ? Texts.sampleAdRewardEarned : Texts.format(Texts.sampleAdRewardIn, view.secondsLeft)
            }
            ProgressBar { width: 810; tone: view.watched ? Theme.green : Theme.gold; value: view.progress }
            Label { width: 860; height: 110; wrap: true; size: Theme.smallText; color: Theme.white; text: Texts.sampleAdSimulated }
        }
    }
}
