import QtQuick
import Wayfarer

// The console lies below the game's kit, so it has a plain look of its own.
Item {
    anchors.fill: parent

    DebugConsoleView { id: consoleView }

    ConsoleButton {
        objectName: "consoleTrigger"
        visible: consoleView.hasTrigger && !consoleView.isOpen
        x: -14
        y: parent.height * 0.72
        width: 64
        height: 96
        opacity: 0.55
        text: "›"
        onClicked: consoleView.isOpen = true
    }

    Loader {
        anchors.fill: parent
        anchors.topMargin: parent.height * 0.25
        active: consoleView.isOpen
        sourceComponent: OptionsPanel { view: consoleView }
    }

    Loader {
        anchors.fill: parent
        active: consoleView.pin.length !== undefined
        sourceComponent: PinPad { view: consoleView }
    }
}
