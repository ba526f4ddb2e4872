import QtQuick
import Wayfarer

IconButton {
    objectName: "exitLevel"
    icon: "Home"
    size: 112
    spamFree: true

    MahjongGameInterruptionPopupButton {}
}
