import QtQuick
import Wayfarer

// Below the places that move up.
Item {
    width: parent ? parent.width : 900
    height: 56
    Pill { anchors.centerIn: parent; width: parent.width; height: 8; fill: Theme.green.bottom }
    Pill {
        anchors.centerIn: parent; width: 420; height: 52; fill: Theme.green.bottom
        TitleLabel { anchors.centerIn: parent; width: parent.width - 30; horizontalAlignment: Text.AlignHCenter; size: Theme.smallText; tone: Theme.green; text: Texts.leaguesPromotionZone }
    }
}
