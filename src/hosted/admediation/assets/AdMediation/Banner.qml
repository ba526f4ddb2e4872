import QtQuick
import Wayfarer

Rectangle {
    id: root
    objectName: "sampleBanner"
    y: view.bannerRect.y
    width: view.bannerRect.width
    height: view.bannerRect.height
    color: Theme.panel

    AdMediationView { id: view }
    ButtonBehaviour { onClicked: view.ClickBanner() }
    Creative { id: creative; number: view.bannerCreative }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 6; color: Theme.border }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080
        height: root.height - 6

        Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 84; name: creative.faces[0] }
        Label { x: 150; y: 8; width: 600; height: 56; horizontalAlignment: Text.AlignLeft; text: creative.title }
        Label { x: 150; y: 62; width: 600; height: 42; horizontalAlignment: Text.AlignLeft; size: Theme.tinyText; color: Theme.softInk; text: creative.slogan }
        Pill {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 270; height: 60
            fill: Theme.inset
            Label { anchors { fill: parent; leftMargin: 16; rightMargin: 16 } size: Theme.tinyText; text: Texts.sampleAdShortLabel }
        }
    }
}
