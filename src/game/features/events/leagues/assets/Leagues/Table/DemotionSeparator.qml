import QtQuick
import Wayfarer

// Above the places that move down.
Item {
    width: parent ? parent.width : 900
    height: 56
    Pill { anchors.centerIn: parent; width: parent.width; height: 8; fill: Theme.red.bottom }
    Pill {
        anchors.centerIn: parent; width: 420; height: 52; fill: Theme.red.bottom
        TitleLabel { anchors.centerIn: parent; width: parent.width - 30; horizontalAlignment: Text.AlignHCenter; size: Theme.smallText; tone: Theme.red; text: Texts.leaguesDemotionZone }
    }
}
