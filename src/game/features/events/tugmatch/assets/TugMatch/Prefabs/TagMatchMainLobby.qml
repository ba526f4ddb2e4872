import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "TugMatchPopup"
    title: Texts.tugMatchTitle
    tone: Theme.blue
    autoClose: false

    TugMatchLobbyView { startView: pages.startView; progressView: pages.progressView; tableView: pages.tableView; progressPlayComponent: play }
    UserProgressPlayComponent { id: play }

    TugMatchPages { id: pages; width: parent.width; height: 860; closeButton: root.closeButton }

    TutorialLayer { parent: root }
}
