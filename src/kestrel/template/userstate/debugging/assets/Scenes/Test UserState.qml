import QtQuick
import Wayfarer

Rectangle {
    id: root

    objectName: "testUserState"
    anchors.fill: parent
    color: Theme.sky

    UserStateLoaderParent {}
    UserStateDebuggingPreviousSceneSaver { id: previous }
    UserStateDebuggingView {
        networkViewTemplate: "UserStateDebugging/NetworkRow"
        networksContainer: rows
        waitForInitializationObject: waiting
        closeWaitForInitializationObject: closeWaiting
        scrollRect: content.flickable
        interactionBlocker: blocker
        saveButton: save
        loadButton: load
        stateIdField: stateId
        logText: log
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton {
            objectName: "back"
            x: Theme.margin
            y: Theme.margin
            icon: "Back"

            UserStateDebuggingNavigateBackButton { sceneSaver: previous }
        }

        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; text: Texts.userStateTestTitle }

        ScrollList {
            id: content
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200; bottom: parent.bottom; bottomMargin: 40 }
            width: 1000
            spacing: 24

            Column { id: rows; width: 1000; spacing: 24 }
            Card {
                width: 1000
                height: tools.height + 60
                Column {
                    id: tools
                    x: 30; y: 30
                    width: parent.width - 60
                    spacing: 20
                    TextButton { id: save; objectName: "userStateSave"; width: parent.width; height: 110; tone: Theme.green; text: Texts.userStateTestSave }
                    TextField { id: stateId; objectName: "userStateId"; width: parent.width; placeholder: Texts.userStateTestStateIdHint }
                    TextButton { id: load; objectName: "userStateLoad"; width: parent.width; height: 110; tone: Theme.blue; text: Texts.userStateTestLoad }
                }
            }
            Label { id: log; objectName: "userStateLog"; width: 1000; wrap: true; size: Theme.smallText; color: Theme.softInk }
        }
    }

    Panel {
        id: waiting
        objectName: "userStateWaiting"
        anchors.centerIn: parent
        width: 800
        height: 460

        ClickBlocker {}
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 60; size: 140 }
        Label { x: 40; y: 220; width: parent.width - 80; text: Texts.userStateTestWaiting }
        TextButton { id: closeWaiting; objectName: "userStateWaitingClose"; anchors.horizontalCenter: parent.horizontalCenter; y: 310; width: 400; height: 110; tone: Theme.blue; text: Texts.userStateTestClose }
    }

    Item {
        id: blocker
        objectName: "userStateBlocker"
        anchors.fill: parent

        ClickBlocker {}
        Shade { anchors.fill: parent; color: Theme.dim }
        Spinner { anchors.centerIn: parent; size: 160 }
    }
}
