import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "TimeTaskPopup"
    title: Texts.timeTaskTitle
    tone: Theme.blue
    autoClose: false

    TimeTaskLobbyView { mainView: content.view; play: play }
    UserProgressPlayComponent { id: play }

    TimeTaskMainContent { id: content; width: parent.width; closeButton: root.closeButton; hasPlay: true }
}
