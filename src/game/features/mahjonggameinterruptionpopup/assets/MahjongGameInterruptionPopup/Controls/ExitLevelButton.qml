import QtQuick
import Wayfarer

IconButton {
    objectName: "exitLevel"
    icon: "Home"
    spamFree: true

    MahjongGameInterruptionPopupButton {}
}
