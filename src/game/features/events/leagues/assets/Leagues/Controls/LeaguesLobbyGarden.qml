import QtQuick
import Wayfarer

// The current league's garden on the lawn of the lobby, with a loader while it downloads.
Item {
    id: root

    objectName: "leaguesLobbyGarden"

    LeaguesLobbyGardenLoader { loader: loader; gardenContainer: container; checkDownloadedInterval: 0.5 }

    Item { id: container; anchors.fill: parent }

    Item {
        id: loader
        anchors.fill: parent

        LeaguesGardenLoaderView {
            loadingText: percentText
            progressView: progress
            restartDownloadView: retry
            restartButton: retryButton
        }

        Pill {
            id: progress
            anchors.centerIn: parent
            width: 260
            height: 96
            fill: Theme.panel

            Spinner { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 60 }
            Label { id: percent; objectName: "leaguesGardenPercent"; x: 96; width: 150; height: parent.height; LocalizationTextView { id: percentText; localizationId: "percent" } }
        }
        Item {
            id: retry
            anchors.fill: parent

            TextButton {
                id: retryButton
                objectName: "leaguesGardenRetry"
                anchors.centerIn: parent
                height: 110
                tone: Theme.blue
                icon: "Restart"
                text: Texts.leaguesGardenRetry
            }
        }
    }
}
