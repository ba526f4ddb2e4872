import QtQuick
import Wayfarer

// Too few stars for the step: stars come from winning levels.
PopupFrame {
    id: root

    objectName: "PaperCutGetStarsPopup"
    title: Texts.applicationGetStarsTitle

    PaperCutApplicationGetStarsPopupView { id: view }

    Inset {
        width: parent.width
        height: 300

        Rays { anchors.centerIn: parent; size: 300 }
        Icon { anchors.centerIn: parent; name: "Star"; size: 220 }
    }
    Label { width: parent.width; wrap: true; text: Texts.applicationGetStarsText; horizontalAlignment: Text.AlignHCenter }
    TextButton { objectName: "paperCutGetStarsPlay"; text: Texts.applicationPlay; onClicked: view.Play() }
}
