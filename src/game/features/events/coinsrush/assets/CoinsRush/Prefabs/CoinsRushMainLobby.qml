import QtQuick
import Wayfarer

// The lobby's popup: the invitation, the run, and the share of a won run.
PopupFrame {
    id: root

    objectName: "CoinsRushMainLobby"
    title: Texts.coinsRushTitle
    tone: Theme.gold
    panelWidth: 980
    closable: false
    autoClose: false

    CoinsRushMainView {
        startView: start.view
        coinsRushProgressView: progress.view
        wellDoneView: wellDone.view
        progressPlayComponent: play
    }
    UserProgressPlayComponent { id: play }

    Item {
        width: 860; height: 960
        CoinsRushStartPanel { id: start; anchors.fill: parent }
        CoinsRushProgressPanel { id: progress; anchors.fill: parent }
        CoinsRushWellDonePanel { id: wellDone; anchors.fill: parent }
    }

    TutorialLayer { parent: root }
}
