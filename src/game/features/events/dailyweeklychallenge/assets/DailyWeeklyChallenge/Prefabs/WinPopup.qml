import QtQuick
import Wayfarer

// A won day: what its stars paid.
PopupFrame {
    id: root

    objectName: "DwcWinPopup"
    title: Texts.dwcWinTitle
    showSound: "Win"
    closable: false

    DailyWeeklyChallengeWinPopupView {
        id: view
        closeButton: next
        coinsContainer: coins
        rewardsContainer: others
        rewardAnimationContainer: flights.container
    }

    Inset {
        width: parent.width; height: 360
        Rays { anchors.centerIn: parent; size: 360 }
        Row {
            anchors.centerIn: parent
            spacing: 30
            Icon { name: "Star"; size: 140 }
            Icon { name: "Trophy"; size: 200 }
            Icon { name: "Star"; size: 140 }
        }
    }
    // What was paid; the views of the rewards go once they fly.
    property bool paid: false
    Label { objectName: "dwcWinText"; width: parent.width; text: root.paid ? Texts.dwcWinText : Texts.dwcWinNothing; wrap: true }
    Row {
        height: 220
        spacing: 20
        Row { id: coins; height: parent.height; visible: false; onVisibleChanged: if (visible) root.paid = true }
        Row { id: others; height: parent.height; spacing: 12; onChildrenChanged: if (children.length > 0) root.paid = true }
    }
    TextButton { id: next; objectName: "dwcWinContinue"; width: 440; text: Texts.dwcContinue }

    RewardFlightLayer { id: flights; parent: root }
}
