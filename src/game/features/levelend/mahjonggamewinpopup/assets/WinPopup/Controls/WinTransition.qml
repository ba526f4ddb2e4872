import QtQuick
import Wayfarer

Item {
    id: root

    objectName: "winTransition"
    anchors.fill: parent

    MahjongGameWinPopupFakeBackground {
        animationTime: 0.45
        additionalCatSize: 420
        animationPawTime: 0.15
        catPaw: paw
        slidingPart: cover
        backgroundHolder: holder
    }
    ClickBlocker {}
    SoundSystemEventComponent { eventName: "Whoosh"; invokeOnEnable: true }

    Item {
        id: cover
        width: root.width
        height: root.height

        Picture { x: -440; y: paw.y - 330; width: 520; height: 520; rotation: -10; source: "WinPopup/Pictures/Cat" }
        Shade { x: -14; width: 14; height: parent.height; color: Theme.panel }
        Shade { anchors.fill: parent; color: Theme.sky }
        Item { id: holder; anchors.fill: parent; clip: true }
        Picture { id: paw; x: -160; y: parent.height / 2; width: 260; height: 150; source: "WinPopup/Pictures/Paw" }
    }
}
