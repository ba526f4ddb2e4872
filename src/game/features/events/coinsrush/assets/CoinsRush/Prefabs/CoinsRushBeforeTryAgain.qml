import QtQuick
import Wayfarer

// Before a retry, or back in the lobby with news: how the run stands, and its share once it is won.
PopupFrame {
    id: root

    objectName: "CoinsRushBeforeTryAgain"
    title: Texts.coinsRushTitle
    tone: Theme.gold
    panelWidth: 980
    closable: false
    autoClose: false

    CoinsRushBeforeTryAgainView { coinsRushProgressView: progress.view; wellDoneView: wellDone.view }

    Item {
        width: 860; height: 960
        CoinsRushProgressPanel { id: progress; anchors.fill: parent; hasPlay: false }
        CoinsRushWellDonePanel { id: wellDone; anchors.fill: parent }
    }
}
