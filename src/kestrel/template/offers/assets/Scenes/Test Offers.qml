import QtQuick
import Wayfarer

// The offers that run now, each with a button for each of its graphics; a place for the views they spawn.
Rectangle {
    id: root

    objectName: "testOffers"
    anchors.fill: parent
    color: Theme.sky

    // The console names the screen to go back to.
    PaymentDebuggingPreviousSceneSaver { id: previous; parameter: "PreviousScene" }
    OffersDebuggingView {
        itemTemplate: "Offers/Debugging/OfferItem"
        offersRoot: offers.list
        scroll: offers.flickable
        clearViewsButton: clear
        spawnedViewsRoot: spawned
    }
    OffersDebuggingTestConditionsContainer { id: variables; variables: ["debug_offer_a", "debug_offer_b"] }
    OffersDebuggingTestConditionsView { conditionsContainer: variables; rowTemplate: "Offers/Debugging/ConditionRow"; root: rows }

    IconButton {
        objectName: "back"
        x: Theme.margin
        y: Theme.margin
        icon: "Back"

        PaymentDebuggingToLobbyButton { saver: previous }
    }

    TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; text: "Test Offers" }

    Row {
        id: tools
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        spacing: 14

        TextButton { objectName: "activateLiveOps"; width: 400; height: 96; tone: Theme.blue; text: "Activate live ops"; LiveOpsActivationDebuggingButton {} }
        TextButton { id: clear; objectName: "clearViews"; width: 400; height: 96; tone: Theme.red; text: "Clear views" }
    }

    ScrollList {
        id: offers
        objectName: "offersList"
        anchors { horizontalCenter: parent.horizontalCenter; top: tools.bottom; topMargin: 24 }
        width: 1000
        height: 620
    }

    Column {
        id: rows
        anchors { horizontalCenter: parent.horizontalCenter; top: offers.bottom; topMargin: 16 }
        width: 1000
        spacing: 8
    }

    Item {
        id: spawned
        objectName: "spawnedViews"
        anchors { horizontalCenter: parent.horizontalCenter; top: rows.bottom; topMargin: 20 }
        width: 960
        height: 620
    }
}
