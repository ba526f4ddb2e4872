import QtQuick
import Wayfarer

BoosterBubble {
    id: root

    BoosterHint { hintText: words }
    label.data: LocalizationTextView { id: words; localizationId: "boosterUnlocksAt" }
}
