import QtQuick
import Wayfarer

// An expanded banner, or the mediation's debugger.
Item {
    objectName: "adSheet"
    anchors.fill: parent

    AdMediationView { id: view }
    Creative { id: creative; number: view.bannerCreative }

    Dimmer {}

    Panel {
        anchors.centerIn: parent
        width: 930
        height: stack.height + 214

        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: -66; maximumWidth: 800; text: view.report ? "Mediation debugger" : Texts.sampleAdShortLabel }

        Stack {
            id: stack
            x: 60; y: 126
            width: 810

            Tile { visible: !view.report; width: 220; face: creative.faces[0] }
            Label { visible: !view.report; width: parent.width; wrap: true; text: Texts.sampleAdNothingToBuy }
            Label { visible: !!view.report; width: parent.width; wrap: true; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft; text: view.report }
            Label { width: parent.width; wrap: true; size: Theme.smallText; color: Theme.softInk; text: Texts.sampleAdSimulated }
            TextButton { objectName: "closeAdSheet"; text: Texts.sampleAdBack; onClicked: view.CloseSheet() }
        }
    }
}
