import QtQuick
import Wayfarer

// The collection's table: a sky of paper over layered hills.
Item {
    id: root

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.blue.top }
            GradientStop { position: 0.55; color: Theme.sky }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
    Picture { anchors.bottom: parent.bottom; width: parent.width; height: width * 0.8; source: "PaperCutApplications/Backdrop"; fit: Picture.Stretch }
}
