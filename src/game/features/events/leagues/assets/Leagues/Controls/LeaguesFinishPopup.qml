import QtQuick
import Wayfarer

// A finished league's result: the leagues the player moves between, the place and the final table.
PopupFrame {
    id: root

    // -1 down, 0 stays, 1 up.
    property int move: 0
    property alias text: message.text

    objectName: "leaguesFinishPopup"
    tone: move > 0 ? Theme.green : move < 0 ? Theme.red : Theme.blue

    LeaguesFinishPopupView { positionText: placeText; scroll: table.scroll; leagueIcons: [from, to] }

    Inset {
        width: parent.width
        height: 230

        Rays { anchors.centerIn: parent; size: 360; visible: root.move > 0 }
        Row {
            anchors.centerIn: parent
            spacing: 40

            Item {
                width: 180; height: 180
                visible: root.move !== 0
                LeaguesIconsView { icon: fromIcon; manual: true; id: from }
                Picture { id: fromIcon; anchors.fill: parent; opacity: 0.75 }
            }
            Icon { anchors.verticalCenter: parent.verticalCenter; size: 90; name: root.move < 0 ? "Down" : "Next"; color: Theme.softInk; visible: root.move !== 0 }
            Item {
                width: 200; height: 200
                LeaguesIconsView { icon: toIcon; manual: true; leagueIndexShift: root.move; alwaysHaveLeague: true; id: to }
                Picture { id: toIcon; anchors.fill: parent }
            }
        }
    }
    Label { id: message; width: parent.width; wrap: true; horizontalAlignment: Text.AlignHCenter }
    TitleLabel {
        id: placeText
        objectName: "leaguesFinishPlace"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        tone: root.tone
        LocalizationTextView { localizationId: "leaguesFinishPlace" }
    }
    LeaguesTable { id: table; width: parent.width; height: 560 }
    TextButton { objectName: "leaguesFinishContinue"; text: Texts.leaguesContinue; onClicked: root.close() }
}
