import QtQuick
import Wayfarer

// Holds presses back while the store works: above the game's popups, below the system's dialogs.
Dimmer {
    objectName: "PaymentLoader"
    z: 990
    color: Theme.shade

    Spinner { anchors.centerIn: parent }
}
