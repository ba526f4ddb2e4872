import QtQuick
import Wayfarer

InterruptionStake {
    objectName: "dailyTasksAtStake"

    Icon { name: "Tasks"; size: parent.width }
}
