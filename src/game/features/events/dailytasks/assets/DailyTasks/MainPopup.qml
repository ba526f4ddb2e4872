import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "DailyTasksPopup"
    title: Texts.dailyTasksTitle
    tone: Theme.green
    autoClose: false

    DailyTasksGeneralPopupView {
        id: view
        closeButton: root.closeButton
        dailyTasksPopupItemViewPrefab: "DailyTasks/TaskRow"
        dailyTasksPopupItemViewContainer: rows
        timerText: timer.label
        levelButton: levelButton
    }

    Label { width: parent.width; wrap: true; text: Texts.dailyTasksHint }
    Column { id: rows; spacing: 18 }
    Row {
        spacing: 20
        Label { anchors.verticalCenter: parent.verticalCenter; text: Texts.dailyTasksNewIn; size: Theme.smallText }
        TimerPlate { id: timer; objectName: "dailyTasksTimer"; width: 330; height: 76 }
    }

    // Opened from the lobby, the popup has its own level button, in the place of the lobby's.
    Item {
        id: holder
        parent: root
        x: (root.width - width) / 2
        y: root.height - height - 140
        width: 560
        height: 190
        z: 5

        DailyTasksGeneralPopupViewLevelButton {
            id: levelButton
            levelButtonSpotName: "LevelButton"
            levelButtonHolder: holder
            levelButtonAnimator: levelAnimator
            popupViewHolder: view
        }
        Animator {
            id: levelAnimator
            Clip { name: "LeaguesInstant"; target: play; scale: [0.8, 1.06, 1]; opacity: [0, 1, 1]; duration: 260 }
        }
        PlayLevelButton { id: play; objectName: "dailyTasksPlay"; anchors.fill: parent }
    }
}
