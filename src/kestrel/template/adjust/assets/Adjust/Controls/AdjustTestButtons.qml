import QtQuick
import Wayfarer

// The attribution service's test buttons, in the development build only.
Column {
    spacing: 8

    AdjustTestLobbyButtons { buttonA: a; buttonB: b; counterText: counts }

    Row {
        spacing: 8
        TextButton { id: a; objectName: "adjustTestA"; width: 120; height: 110; text: "A"; tone: Theme.purple }
        TextButton { id: b; objectName: "adjustTestB"; width: 120; height: 110; text: "B"; tone: Theme.purple }
    }
    Label { id: counts; objectName: "adjustTestCounts"; width: 248; height: 40; size: Theme.tinyText; text: "A {0} · B {1}" }
}
