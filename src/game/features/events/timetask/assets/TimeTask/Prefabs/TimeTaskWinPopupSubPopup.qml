import QtQuick
import Wayfarer

// The race's result in the win popup.
Item {
    id: root

    objectName: "timeTaskWinBlock"
    anchors.fill: parent

    TimeTaskWinPopupSubPopupView { animator: animator; mainView: content.view; showTime: 0.6; hideTime: 0.25 }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; target: panel; duration: 380; Keyframes { target: panel; scale: [0.7, 1]; easing.type: Easing.OutBack } Keyframes { target: panel; opacity: [0, 1]; duration: 160 } }
        Clip { name: "Hide"; opacity: 0; duration: 240 }
    }

    Panel {
        id: panel
        x: 80; y: 710; width: 920; height: 720

        TitleLabel { y: 30; width: parent.width; height: 90; size: Theme.titleText; tone: Theme.blue; text: Texts.timeTaskTitle }
        TimeTaskMainContent { id: content; x: 55; y: 120; width: 810; height: 560 }
    }
}
