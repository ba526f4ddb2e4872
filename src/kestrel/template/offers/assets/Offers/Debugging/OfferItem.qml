import QtQuick
import Wayfarer

// A running offer in the test scene.
Card {
    width: 1000
    height: 300

    SingleOfferDebuggingView {
        forceFinishButton: finish
        idLabel: id
        placesLabel: places
        graphicsLabel: graphics
        buttonsContainer: buttons
        showButtonTemplate: "Offers/Debugging/ShowButton"
    }

    Label { id: id; objectName: "offerId"; x: 30; y: 20; width: 620; bold: true }
    Label { id: places; x: 30; y: 80; width: 620; size: Theme.smallText; color: Theme.softInk }
    Label { id: graphics; x: 30; y: 124; width: 620; size: Theme.smallText; color: Theme.softInk }
    TextButton { id: finish; objectName: "forceFinish"; x: parent.width - width - 30; y: 24; width: 300; height: 100; tone: Theme.red; text: "Finish" }
    Flow { id: buttons; x: 30; y: 180; width: parent.width - 60; spacing: 12 }
}
