import QtQuick
import Wayfarer

// While the event rests: when the next rush starts. It closes itself then.
PopupFrame {
    id: root

    objectName: "CoinsRushCooldown"
    title: Texts.coinsRushTitle
    tone: Theme.gold
    autoClose: false

    CoinsRushCooldownView { closeButton: root.closeButton; timerText: timer.label }

    Inset {
        width: parent.width; height: 300
        Rays { anchors.centerIn: parent; size: 300 }
        Icon { anchors.centerIn: parent; name: "Hourglass"; size: 220 }
    }
    Label { width: parent.width; wrap: true; text: Texts.coinsRushCooldown }
    TimerPlate { id: timer; objectName: "coinsRushCooldownTime"; width: 340; height: 80 }
}
