import QtQuick
import Wayfarer

// The day's tasks done so far; it opens their popup.
LobbyIcon {
    id: root

    property bool showLevelButton: false

    objectName: "dailyTasksButton"
    icon: "Tasks"
    tone: Theme.green

    DailyTasksButtonView {
        button: root
        progressText: root.label
        completeIcon: done
        animator: animator
        showLevelButton: root.showLevelButton
    }
    Animator {
        id: animator
        Clip { name: "Progress"; target: root.picture; scale: [1, 1.15, 1]; duration: 300 }
        Clip { name: "Done"; target: root.picture; scale: [1, 1.3, 1]; duration: 450; SoundSystemAnimatorComponent { eventName: "Star" } }
    }
    Icon { id: done; objectName: "dailyTasksAllDone"; x: (root.width - size) / 2; y: root.width - 60; size: 80; name: "Check"; visible: false }
}
