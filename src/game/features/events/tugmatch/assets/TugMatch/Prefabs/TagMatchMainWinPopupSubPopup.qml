import QtQuick
import Wayfarer

// The tug match in the win popup: the level just won may win the round.
Item {
    id: root

    objectName: "tugMatchWinBlock"
    anchors.fill: parent

    TugMatchWinPopupSubPopupView { animator: animator; startView: pages.startView; progressView: pages.progressView; tableView: pages.tableView; showTime: 0.6; hideTime: 0.25 }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; target: panel; duration: 380; Keyframes { target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack } Keyframes { target: panel; opacity: [0, 1]; duration: 160 } }
        Clip { name: "Hide"; opacity: 0; duration: 240 }
    }

    Panel {
        id: panel
        x: 60; y: 420; width: 960; height: 1040

        TitleLabel { y: 30; width: parent.width; height: 90; size: Theme.titleText; tone: Theme.blue; text: Texts.tugMatchTitle }
        TugMatchPages { id: pages; x: 75; y: 140; width: 810; height: 860; closeButton: close }
        // Lets the win go on without the match: on offer it declines it, under way it only closes the page.
        CloseButton { id: close; objectName: "winBlockClose"; x: parent.width - width + 24; y: -34 }
    }
}
