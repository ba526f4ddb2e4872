import QtQuick
import Wayfarer

// The rules of the tug match; a touch anywhere closes them.
PopupFrame {
    id: root

    objectName: "TugMatchInfo"
    title: Texts.tugMatchInfoTitle
    tone: Theme.purple
    autoClose: false
    closable: false

    TugMatchInfoView { touchAction: touch }

    Repeater {
        model: [["TugMatch/Rope", Texts.tugMatchInfoPull], ["Icon:Check", Texts.tugMatchInfoRound], ["Icon:ChestPurple", Texts.tugMatchInfoFinal]]
        Item {
            required property var modelData
            width: root.contentWidth; height: 170
            Picture { visible: !modelData[0].startsWith("Icon:"); y: 15; width: 140; height: 140; source: modelData[0].startsWith("Icon:") ? "" : modelData[0] }
            Icon { visible: modelData[0].startsWith("Icon:"); y: 15; name: modelData[0].startsWith("Icon:") ? modelData[0].substring(5) : ""; size: 140 }
            Label { x: 170; width: parent.width - 170; height: parent.height; wrap: true; horizontalAlignment: Text.AlignLeft; text: modelData[1] }
        }
    }
    Label { width: parent.width; height: 50; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchTapToContinue }

    Pressable { id: touch; objectName: "tugMatchInfoTouch"; parent: root; anchors.fill: parent }
}
