import QtQuick
import Wayfarer

// One daily task: what to do, how far it has come (the level's progress in a lighter bar), and its reward.
Card {
    id: root

    objectName: "dailyTask"
    width: 800
    height: 150

    DailyTasksPopupItemView {
        description: description
        progressText: bar.label
        progressMainSlider: bar
        progressTempSlider: tempBar
        rewardPanel: rewards
        rewardIcon: gift
        doneIcon: done
        rewardsContainer: rewards
        addProgressAnimTime: 0.6
    }

    Label {
        id: description
        objectName: "dailyTaskDescription"
        x: 28; y: 10
        width: 460; height: 62
        horizontalAlignment: Text.AlignLeft
    }
    ProgressBar {
        id: tempBar
        x: 28; y: 80
        width: 460; height: 52
        tone: Theme.gold
        opacity: 0.55
    }
    ProgressBar {
        id: bar
        objectName: "dailyTaskProgress"
        x: 28; y: 80
        width: 460; height: 52
        trackColor: "transparent"
    }
    Icon { id: gift; x: parent.width - 56; y: -14; size: 64; name: "Gift" }
    Row {
        id: rewards
        x: 510
        anchors.verticalCenter: parent.verticalCenter
        height: 132
        spacing: 4
    }
    Icon { id: done; objectName: "dailyTaskDone"; x: 580; anchors.verticalCenter: parent.verticalCenter; size: 120; name: "Check"; visible: false }
}
