import QtQuick
import Wayfarer

BoosterButtonFrame {
    id: root

    currency: "Magnet"
    buttonName: "magnet"
    icon: "Magnet"

    BoosterMagnetUseButton {
        button: root.button
        leftLabel: root.leftLabel
        countLabel: root.stock
        coinsPriceLabel: root.priceLabel
        lockIcon: root.lock
        animator: root.animator
        hintTemplate: root.hint
        closeHintButton: root.catcher
    }
    BoosterMagnetVibrationController {}
    BoosterMagnetTutorialComponentView { tutorId: "BoosterMagnet"; awaitTimeSec: 2.5 }
}
