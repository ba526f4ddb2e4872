import QtQuick
import Wayfarer

BoosterButtonFrame {
    id: root

    currency: "Shuffle"
    buttonName: "shuffle"
    icon: "BoosterShuffle"

    BoosterShuffleUseButton {
        button: root.button
        leftLabel: root.leftLabel
        countLabel: root.stock
        coinsPriceLabel: root.priceLabel
        lockIcon: root.lock
        animator: root.animator
        hintTemplate: root.hint
        closeHintButton: root.catcher
    }
    BoosterShuffleVibrationController {}
    BoosterShuffleTutorialComponentView { tutorId: "BoosterShuffle"; awaitTimeSec: 2.5 }
}
