import QtQuick
import Wayfarer

Rectangle {
    id: root

    component ToolButton: TextButton {
        width: 328
        height: 96
        tone: Theme.blue
    }

    objectName: "testPayments"
    anchors.fill: parent
    color: Theme.sky

    PaymentDebuggingPreviousSceneSaver { id: previous }
    PaymentDebuggingView {
        id: products
        itemContainer: offers.list
        scrollView: offers.flickable
        disabledWarning: warning
        cardTemplate: "Payments/Debugging/ProductCard"
        widgetTemplate: "Payments/Debugging/ProductWidget"
    }
    PaymentDebuggingCurrenciesView { itemContainer: collected.list; itemTemplate: "Payments/Debugging/CurrencyLine" }
    PaymentRewardsRestorationDebuggingView { statusText: restored }

    IconButton {
        objectName: "back"
        x: Theme.margin
        y: Theme.margin
        icon: "Back"

        PaymentDebuggingToLobbyButton { saver: previous }
    }

    TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; text: "Test Payments" }

    Grid {
        id: tools
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        columns: 3
        spacing: 14

        ToolButton { objectName: "viewMode"; text: "View mode"; PaymentDebuggingChangeViewModeButton { view: products } }
        ToolButton { objectName: "ignoreReady"; text: "Ignore ready"; PaymentDebuggingIgnoreReadyStateButton { view: products } }
        ToolButton { id: ask; objectName: "askToBuy"; text: "Ask to buy: {0}"; PaymentDebuggingAskToBuyButton { label: ask.label } }
        ToolButton { objectName: "restore"; text: "Restore"; tone: Theme.purple; PaymentDebuggingRestoreButton {} }
        ToolButton {
            objectName: "restoreAsync"
            text: "Restore async"
            tone: Theme.purple

            PaymentDebuggingRestoreButtonAsync { waitImage: restoring }
            Spinner { id: restoring; anchors.centerIn: parent; size: 70 }
        }
        ToolButton { objectName: "rewindDaily"; text: "Rewind daily"; tone: Theme.gold; SubscriptionDebuggingRewindDailyRewardsTimeButton {} }
        ToolButton { objectName: "reinitSubscriptions"; text: "Re-initialize"; tone: Theme.gold; SubscriptionDebuggingReinitServiceButton {} }
    }

    TitleLabel {
        id: warning
        x: tools.x + 342
        y: tools.y + 228
        width: 670
        size: Theme.bodyText
        tone: Theme.red
        text: "Payments are disabled"
    }

    ScrollList {
        id: offers
        anchors { horizontalCenter: parent.horizontalCenter; top: tools.bottom; bottom: results.top; margins: 24 }
        width: tools.width
    }

    Panel {
        id: results
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: tools.width
        height: 440

        Label { x: 50; y: 34; size: Theme.smallText; text: "Collected rewards" }
        ScrollList { id: collected; x: 50; y: 86; width: parent.width - 110; height: 236; spacing: 8 }
        Label {
            id: restored
            objectName: "restoredRewards"
            x: 50
            y: 334
            width: parent.width - 100
            size: Theme.smallText
            color: Theme.softInk
            text: "No restored rewards yet"
        }
    }
}
