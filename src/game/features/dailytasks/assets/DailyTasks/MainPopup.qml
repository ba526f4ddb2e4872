import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "DailyTasksPopup"
    title: Texts.dailyTasksTitle
    tone: Theme.green
    autoClose: false

    DailyTasksGeneralPopupView {
        closeButton: root.closeButton
        dailyTasksPopupItemViewPrefab: "DailyTasks/TaskRow"
        dailyTasksPopupItemViewContainer: rows
        timerText: timer.label
        levelButton: level
    }

    Label { width: parent.width; wrap: true; text: Texts.dailyTasksHint }
    Column { id: rows; spacing: 18 }
    Row {
        spacing: 20
        Label { anchors.verticalCenter: parent.verticalCenter; text: Texts.dailyTasksNewIn; size: Theme.smallText }
        TimerPlate { id: timer; objectName: "dailyTasksTimer"; width: 330; height: 76 }
    }
    PlayLevelButton { id: level; objectName: "dailyTasksPlay"; width: 560; height: 156 }
}
