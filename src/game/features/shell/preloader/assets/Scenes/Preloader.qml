import QtQuick
import Wayfarer
import "../Preloader"

Item {
    anchors.fill: parent

    // Beneath the overlay: said only when the first screen and the one that needs less have both failed.
    Rectangle {
        anchors.fill: parent
        color: Theme.sky

        // Said only when the start has failed: a label beneath the title would be drawn for nothing, and one made at
        // every start would be laid out for nothing.
        Item {
            id: failureNotice
            objectName: "startFailed"
            visible: false
            anchors.fill: parent

            Loader {
                anchors.fill: parent
                active: failureNotice.visible
                sourceComponent: Item {
                    TitleLabel {
                        anchors.centerIn: parent
                        width: 940
                        size: Theme.largeText
                        wrap: true

                        LocalizationTextView { localizationId: "preloaderFailed" }
                        PreloaderLocalizationViewComponentInitializer {}
                    }
                }
            }
        }
    }

    // Outlives this scene; the attribution SDK's part stays switched off until it is started.
    Item {
        objectName: "AdjustInstaller"

        AdjustInstaller { sdkComponent: sdk }
        Item {
            objectName: "AttributionSdk"
            visible: false

            AttributionSdkComponent { id: sdk }
        }
    }

    Item {
        objectName: "Initialization"

        InitializationScript { progressBar: progress; initializationNavigation: navigation; failureNotice: failureNotice }
        GameInitializationNavigation { id: navigation }
    }

    // Outlives this scene, and lifts when the first screen is up. Only system dialogs lie above it.
    Item {
        id: overlay
        objectName: "PreloaderOverlay"
        anchors.fill: parent
        z: 950

        // The board's entrance waits for the title to be gone, and its falling tiles are the way in: the title
        // leaves as soon as the first screen is up, without a fade of its own.
        PreloaderScenePreparationView { loaderAnimation: animator; animationTime: 0 }
        ClickBlocker {}

        Animator {
            id: animator
            Clip {
                name: "Transition"; target: overlay; opacity: 0; duration: 0
                ClipEvent { at: 0; onFired: overlay.enabled = false }
            }
        }

        TitleScreen { anchors.fill: parent }

        TitleLabel {
            anchors.horizontalCenter: bar.horizontalCenter
            anchors.bottom: bar.top
            anchors.bottomMargin: 14
            width: 900
            size: Theme.bodyText
            tone: Theme.wood

            LocalizationTextView { localizationId: "preloaderLoading" }
            PreloaderLocalizationViewComponentInitializer {}
        }

        ProgressBar {
            id: bar
            objectName: "loadingBar"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 130
            width: 760
            height: 76
            tone: Theme.gold

            ScrollbarInitializationProgress {
                id: progress
                progressScrollbar: bar.fill
                progress: bar.label
                awaitProgressFulfilment: true
            }
        }
    }
}
