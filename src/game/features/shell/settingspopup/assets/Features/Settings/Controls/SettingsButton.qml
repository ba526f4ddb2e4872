import QtQuick
import Wayfarer

IconButton {
    objectName: "settings"
    icon: "Settings"
    size: 112

    ShowPopupButton {
        popupName: "Features/Settings/SettingsPopupView"
        showParams: ({PopupLayer: "Game", ViewLoadType: "Silent", InitLoadType: "Silent"})
    }
}
