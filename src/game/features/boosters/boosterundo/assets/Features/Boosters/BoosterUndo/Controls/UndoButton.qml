import QtQuick
import Wayfarer

BoosterButtonFrame {
    id: root

    currency: "Undo"
    buttonName: "undo"
    icon: "BoosterUndo"
    isDimmed: noMoves.visible

    BoosterUndoUseButton {
        button: root.button
        leftLabel: root.leftLabel
        countLabel: root.stock
        coinsPriceLabel: root.priceLabel
        lockIcon: root.lock
        animator: root.animator
        hintTemplate: root.hint
        closeHintButton: root.catcher
        noMoves: noMoves
    }
    BoosterUndoVibrationController {}
    BoosterUndoTutorialComponentView { tutorId: "BoosterUndo"; awaitTimeSec: 0.4 }

    Item { id: noMoves; objectName: "noMoves"; visible: false }
}
