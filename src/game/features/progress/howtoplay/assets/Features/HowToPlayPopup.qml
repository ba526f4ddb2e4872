import QtQuick
import Wayfarer

PopupFrame {
    id: root
    objectName: "HowToPlayPopup"
    title: Texts.howToPlayTitle
    panelWidth: 990
    autoClose: false

    HowToPlayPopupView {
        closeButton: root.closeButton
        toggles: [basicsInfo, boostersInfo, tilesInfo]
        toggleSoundEventName: "Toggle"
    }
    MenuToggleInfo { id: basicsInfo; toggle: basicsTab; selectedContent: basics; scroll: basics.flickable; sequenceAnimator: basics.sequence }
    MenuToggleInfo { id: boostersInfo; toggle: boostersTab; selectedContent: boosters; scroll: boosters.flickable; sequenceAnimator: boosters.sequence }
    MenuToggleInfo { id: tilesInfo; toggle: tilesTab; selectedContent: tiles; scroll: tiles.flickable; sequenceAnimator: tiles.sequence }

    Row {
        spacing: 20

        HowToPlayTab { id: basicsTab; objectName: "guideBasics"; text: Texts.howToPlayBasics; isOn: true }
        HowToPlayTab { id: boostersTab; objectName: "guideBoosters"; text: Texts.howToPlayBoosters }
        HowToPlayTab { id: tilesTab; objectName: "guideTiles"; text: Texts.howToPlayTiles }
    }

    Item {
        width: parent.width
        // A taller screen shows more of the lists, keeping the margins of a 9:16 one, but no tab ends in empty space.
        height: Math.max(1290, Math.min(root.height - 630, basics.flickable.contentHeight,
            boosters.flickable.contentHeight, tiles.flickable.contentHeight))

        HowToPlayBasics { id: basics; anchors.fill: parent; visible: false }
        HowToPlayBoosters { id: boosters; anchors.fill: parent; visible: false }
        HowToPlaySpecialTiles { id: tiles; anchors.fill: parent; visible: false }
    }
}
