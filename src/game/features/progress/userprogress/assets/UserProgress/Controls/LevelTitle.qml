import QtQuick
import Wayfarer

// The player's level as a heading.
TitleLabel {
    id: root

    // Off, it keeps the level it was made with until `refresh` is called.
    property bool followsLevel: false

    function refresh() {
        progress.UpdateView();
    }

    LocalizationTextView { id: number; localizationId: "levelNumber" }
    UserProgressLabel { id: progress; levelText: number; updateOnModelChanged: root.followsLevel }
}
