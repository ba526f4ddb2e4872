import QtQuick
import Wayfarer

// The picture behind the loading bar. It needs no service, so it can be drawn before any has started.
Rectangle {
    id: root

    readonly property real skyHeight: height - countryside.height + 200

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.blue.bottom }
        GradientStop { position: 0.25; color: Theme.sky }
        GradientStop { position: 0.55; color: Theme.panel }
    }

    component Cloud: Picture {
        id: cloud

        property real drift: 40

        source: "Preloader/Cloud"
        height: width * 0.41
        opacity: 0.92
        transform: Translate {
            NumberAnimation on x { from: 0; to: cloud.drift; duration: 8000; easing.type: Easing.OutSine }
        }
    }

    Glow {
        anchors.centerIn: logo
        size: 1200
        color: Theme.white
        opacity: 0.6
    }

    Cloud { x: root.width * 0.04; y: root.skyHeight * 0.06; width: 300 }
    Cloud { x: root.width * 0.98 - width; y: root.skyHeight * 0.11; width: 230; drift: -30 }
    Cloud { x: root.width * 0.5 - 580; y: root.skyHeight * 0.76; width: 260; drift: 60 }
    Cloud { x: root.width * 0.5 + 410; y: root.skyHeight * 0.76; width: 220; drift: -50 }

    Picture {
        id: countryside
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1300
        source: "Preloader/Countryside"
        fit: width > 2160 ? Picture.Stretch : Picture.Cover
    }

    Picture {
        x: root.width * 0.5 + 40
        y: root.skyHeight - 170
        width: 130
        height: 188
        source: "Preloader/Balloon"
        transform: Translate {
            NumberAnimation on y { from: 0; to: -36; duration: 6000; easing.type: Easing.OutSine }
        }
    }

    Item {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.skyHeight * 0.46 - height / 2
        width: 1000
        height: 470

        Repeater {
            model: ["🍓", "🦊", "🌻"]

            Tile {
                required property int index
                required property string modelData
                readonly property int side: index - 1

                x: (logo.width - width) / 2 + side * 182
                y: Math.abs(side) * 34
                z: side === 0 ? 1 : 0
                width: 190
                rotation: side * 13
                face: "emoji:" + modelData
            }
        }

        TitleLabel {
            objectName: "gameTitle"
            y: 200
            z: 2
            width: parent.width
            height: 260
            text: "Wayfarer"
            size: 190
            tone: Theme.wood
            color: Theme.highlight
        }
    }
}
