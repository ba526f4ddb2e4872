import QtQuick
import Wayfarer

// Covers everything while a sign-in talks to the server.
Item {
    id: root
    objectName: "userStateLoader"

    UserStateLoaderCover {}

    Dimmer { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.userStateConnecting }
    }
}
