import QtQuick
import Wayfarer

Item {
    ReinitializationViewProgressProxy {
        id: proxy; slider: bar.fill; progressText: bar.label; progressTextFormat: Texts.percent
    }
    UserStateReinitializingViewStagedProgress {
        id: stages
        proxy: proxy
        progressWeights: [{State: "Auth", Weight: 10}, {State: "AuthStateSelection", Weight: 10},
            {State: "StateProcessing", Weight: 30}, {State: "Reinitialization", Weight: 30},
            {State: "DelayAfterReinitialization", Weight: 10}, {State: "ConfigsUpdate", Weight: 10}]
    }
    UserStateReinitializingViewComponent { progress: stages; timeToPercentMultiplier: 60 }

    Picture { anchors.fill: parent; fit: Picture.Cover; source: "MahjongGameBackgrounds/Pictures/Meadow" }

    Column {
        anchors.centerIn: parent
        width: 860
        spacing: Theme.spacing

        Item {
            width: parent.width; height: 420
            Rays { anchors.centerIn: parent; size: 620 }
            Plate { anchors.centerIn: parent; width: 300; height: 300; corner: 150; tone: Theme.blue }
            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -10; name: "Cloud"; size: 190 }
        }
        TitleLabel { width: parent.width; size: Theme.titleText; text: Texts.reinitializationTitle }
        ProgressBar { id: bar; objectName: "reinitializationProgress"; width: parent.width; height: 84 }
    }
}
