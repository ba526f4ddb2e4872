import QtQuick
import Wayfarer

// Before a level: how long it lasts.
PopupFrame {
    id: root

    objectName: "DwcTimerPopup"
    title: Texts.dwcTitle

    DailyWeeklyChallengeTimerPopupView { id: view; timerValueText: time }

    Label { width: parent.width; text: Texts.dwcTimerTitle; size: Theme.bodyText }
    Inset {
        width: parent.width; height: 240
        Rays { anchors.centerIn: parent; size: 300 }
        Icon { x: parent.width / 2 - 230; anchors.verticalCenter: parent.verticalCenter; name: "Hourglass"; size: 150 }
        TitleLabel { id: time; objectName: "dwcTimerValue"; x: parent.width / 2 - 60; width: 300; height: parent.height; size: Theme.hugeText; tone: Theme.blue }
    }
    Label { width: parent.width; wrap: true; text: Texts.dwcTimerHint; size: Theme.smallText }
    TextButton { objectName: "dwcGo"; width: 420; text: Texts.dwcGo; onClicked: view.ClosePopup() }
}
