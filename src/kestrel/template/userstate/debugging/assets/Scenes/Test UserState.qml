import QtQuick
import Wayfarer

Rectangle {
    id: root

    objectName: "testUserState"
    anchors.fill: parent
    color: Theme.sky

    UserStateDebuggingView {
        networkViewTemplate: "UserStateDebugging/NetworkRow"
        networksContainer: rows
        interactionBlocker: blocker
        saveButton: save
        loadButton: load
        stateIdField: stateId
        logText: log
        backButton: back
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton { id: back; objectName: "back"; x: Theme.margin; y: Theme.margin; icon: "Back" }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; text: Texts.userStateTestTitle }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
            width: 1000
            spacing: 24

            Column { id: rows; width: parent.width; spacing: 24 }
            Card {
                width: parent.width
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
            Label { id: log; objectName: "userStateLog"; width: parent.width; wrap: true; size: Theme.smallText; color: Theme.softInk }
        }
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
