import QtQuick
import Wayfarer

Rectangle {
    anchors.fill: parent
    color: Theme.sky

    Stack {
        anchors.centerIn: parent
        width: 900

        TitleLabel { text: "Test lobby"; size: Theme.hugeText }

        TextButton {
            objectName: "enableConsole"
            width: 760
            text: "Show the console's tab"
            onClicked: trigger.EnableTrigger()

            EnableDebugConsoleTriggerComponent { id: trigger }
        }

        TextButton {
            width: 760
            text: "Vibration"

            NavigatorButton { navigationPath: "VibrationDebugging" }
        }

        TextButton {
            width: 760
            text: "Payments"

            PaymentDebuggingSceneButton {}
        }

        TextButton {
            objectName: "testUserStateButton"
            width: 760
            text: "Player state"

            UserStateDebuggingNavigateToSceneButton {}
        }

        TextField { id: address; objectName: "address"; width: 760; placeholder: "https://…" }

        TextButton {
            objectName: "openAddress"
            width: 760
            text: "Open the address"
            tone: Theme.blue

            OpenUrlFromInputFieldComponent { inputField: address }
        }
    }
}
