import QtQuick
import Wayfarer

Rectangle {
    objectName: "testAds"
    anchors.fill: parent
    color: Theme.sky

    AdvertisingServiceDebuggingPreviousSceneSaver { id: saver }
    AdvertisingServiceDebuggingView { rowTemplate: placeRow; placesContainer: places.list; scroll: places.flickable }
    AdvertisingServiceDebuggingCurrenciesView { rowTemplate: currencyRow; rowsContainer: currencies.list }

    Component {
        id: placeRow

        Card {
            width: parent.width
            height: Math.max(info.height, buttons.height) + 64

            AdvertisingServiceDebuggingPlaceView { infoText: info; adButton: show; inspectButton: inspect; bannerHideButton: hide }

            Label { id: info; x: 32; y: 28; width: parent.width - 400; wrap: true; size: Theme.tinyText; horizontalAlignment: Text.AlignLeft }
            Column {
                id: buttons
                anchors { right: parent.right; rightMargin: 32 }
                y: 36
                spacing: 20

                AdPlaceButton { id: show; objectName: "showPlace"; width: 320; height: 110; text: "Show" }
                TextButton { id: inspect; objectName: "inspectPlace"; width: 320; height: 110; tone: Theme.blue; text: "Inspect" }
                TextButton { id: hide; objectName: "hideBanner"; width: 320; height: 110; tone: Theme.red; text: "Hide" }
            }
        }
    }

    Component {
        id: currencyRow

        Card {
            width: parent.width
            height: 120

            AdvertisingDebuggingOneCurrencyView { nameLabel: name; valueLabel: value; resetButton: reset; deleteButton: remove }

            Label { id: name; x: 32; width: 400; height: 112; horizontalAlignment: Text.AlignLeft; text: "{0}" }
            Label { id: value; objectName: "total"; x: 440; width: 300; height: 112; horizontalAlignment: Text.AlignRight; text: "{0}" }
            IconButton { id: reset; objectName: "resetTotal"; x: parent.width - 220; y: 12; size: 84; icon: "Restart" }
            IconButton { id: remove; objectName: "deleteTotal"; x: parent.width - 116; y: 12; size: 84; tone: Theme.red; icon: "Close" }
        }
    }

    Item {
        anchors.fill: parent

        SafeZone {}

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1080 - 2 * Theme.margin
            height: parent.height

            IconButton { objectName: "back"; y: 30; icon: "Back"; AdvertisingServiceDebuggingToLobbyButton { sceneSaver: saver } }
            TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: Theme.titleText; text: "Test Ads" }

            Row {
                id: tools
                anchors.horizontalCenter: parent.horizontalCenter
                y: 190
                spacing: 20

                TextButton { objectName: "resetLimits"; width: 318; height: 110; text: "Reset limits"; AdvertisingServiceDebuggingLimitsResetButton {} }
                TextButton { objectName: "mediationDebugger"; width: 318; height: 110; tone: Theme.blue; text: "Mediation"; AdvertisingServiceDebuggingSdkButton {} }
                TextButton {
                    objectName: "bannerTest"
                    width: 318; height: 110
                    tone: Theme.purple
                    text: "Banner test"

                    AdvertisingBanner { showBannerOnStart: false; hideBannerOnDestroy: false }
                    AdvertisingServiceDebuggingBannerTestButton {}
                }
            }

            ScrollList { id: places; anchors { top: tools.bottom; topMargin: 24; bottom: totalsTitle.top; bottomMargin: 16 } width: parent.width }
            TitleLabel { id: totalsTitle; anchors { horizontalCenter: parent.horizontalCenter; bottom: currencies.top; bottomMargin: 12 } size: Theme.bodyText; text: "Collected in this run" }
            ScrollList { id: currencies; anchors { bottom: parent.bottom; bottomMargin: Theme.margin } width: parent.width; height: 260 }
        }
    }
}
