import QtQuick
import Wayfarer

BoosterBubble {
    id: root

    BoosterHint { hintText: words }
    LocalizationTextView { id: words; localizedComponent: root.label; localizationId: "boosterUnlocksAt" }
}
