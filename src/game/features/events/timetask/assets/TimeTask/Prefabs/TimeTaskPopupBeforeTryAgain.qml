import QtQuick
import Wayfarer

// Before another attempt: the race that ended meanwhile.
PopupFrame {
    id: root

    objectName: "TimeTaskPopupBeforeTryAgain"
    title: Texts.timeTaskTitle
    tone: Theme.blue
    autoClose: false

    TimeTaskBeforeTryAgainView { mainView: content.view }

    TimeTaskMainContent { id: content; width: parent.width; height: 520; closeButton: root.closeButton }
    Label { width: parent.width; wrap: true; size: Theme.smallText; text: Texts.timeTaskRetryHint }
}
