import QtQuick
import Wayfarer

// Before another attempt at a level: how the match stands. A touch anywhere goes on.
PopupFrame {
    id: root

    objectName: "TugMatchBeforeTryAgain"
    title: Texts.tugMatchTitle
    tone: Theme.blue
    autoClose: false

    TugMatchBeforeTryAgainView { touchAction: touch; progressView: progress.view; objectToShow: [hint] }

    Item {
        width: parent.width; height: 860
        TugMatchProgressPage { id: progress; anchors.fill: parent; closeButton: root.closeButton; hasPlay: false }
        Pressable { id: touch; objectName: "tugMatchBeforeTryAgainTouch"; anchors.fill: parent }
    }
    Label { id: hint; width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; visible: false; text: Texts.tugMatchTapToContinue }
}
