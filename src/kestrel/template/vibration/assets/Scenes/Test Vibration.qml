import QtQuick
import Wayfarer

Rectangle {
    anchors.fill: parent
    color: Theme.sky

    VibrationDebuggingView { id: view }
    NavigatorPreviousNameHolder { id: previous }

    IconButton {
        objectName: "back"
        x: Theme.margin
        y: Theme.margin
        icon: "Back"

        NavigatorGoToPreviousButton { previousNameHolder: previous }
    }

    Stack {
        anchors.centerIn: parent
        width: 800

        Icon { name: "Vibration"; size: 200 }
        TitleLabel { text: "Vibration"; size: Theme.hugeText }
        TextButton { objectName: "vibrateLight"; text: "Light"; onClicked: view.VibrateLight() }
        TextButton { objectName: "vibrateSoft"; text: "Soft"; onClicked: view.VibrateSoft() }
        TextButton { objectName: "vibrateMedium"; text: "Medium"; onClicked: view.VibrateMedium() }
        TextButton { objectName: "vibrateRigid"; text: "Rigid"; onClicked: view.VibrateRigid() }
        TextButton { objectName: "vibrateHeavy"; text: "Heavy"; onClicked: view.VibrateHeavy() }
        TextButton { objectName: "vibrateClassic"; text: "Classic"; tone: Theme.gold; onClicked: view.TapVibrate() }
    }
}
