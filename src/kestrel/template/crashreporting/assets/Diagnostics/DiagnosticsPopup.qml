import QtQuick
import Wayfarer

// For testers, so its texts are not translated.
PopupFrame {
    title: "Diagnostics"

    AppTestTimer { label: clock.label }
    FirebaseCrashlyticsExceptionsDebugView { id: reports }

    TimerPlate { id: clock; objectName: "appTime"; width: 320 }
    TextButton { objectName: "logError"; width: 680; height: 120; tone: Theme.blue; text: "Engine log error"; onClicked: reports.LogError() }
    TextButton { objectName: "logError2"; width: 680; height: 120; tone: Theme.blue; text: "Channel log error"; onClicked: reports.LogError2() }
    TextButton { objectName: "throw"; width: 680; height: 120; tone: Theme.gold; text: "Exception"; onClicked: reports.ThrowAnException() }
    TextButton { objectName: "throwEngine"; width: 680; height: 120; tone: Theme.gold; text: "Missing object"; onClicked: reports.ThrowAnEngineException() }
    TextButton { objectName: "crash"; width: 680; height: 120; tone: Theme.red; text: "Crash the game"; onClicked: reports.PerformAForceCrash() }
}
