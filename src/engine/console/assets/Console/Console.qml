import QtQuick
import Wayfarer

// The console lies below the game's kit, so it has a plain look of its own.
Item {
    anchors.fill: parent

    DebugConsoleView { id: consoleView }

    // Made only while it shows, like the panels: its label would lay itself out at every start.
    Loader {
        x: -14
        y: parent.height * 0.72
        width: 64
        height: 96
        active: consoleView.hasTrigger && !consoleView.isOpen
        sourceComponent: ConsoleButton {
            objectName: "consoleTrigger"
            opacity: 0.55
            text: "›"
            onClicked: consoleView.isOpen = true
        }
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
