import QtQuick
import Wayfarer

Rectangle {
    id: root

    objectName: "testAuth"
    anchors.fill: parent
    color: Theme.sky

    SocialAuthenticationDebuggingPreviousSceneSaver { id: previous }
    SocialAuthenticationDebuggingView {
        networkViewTemplate: "SocialAuthDebugging/NetworkRow"
        networksContainer: rows.list
        waitForInitializationObject: waiting
        closeWaitForInitializationObject: closeWaiting
        scrollRect: rows.flickable
        interactionBlocker: blocker
        avatarView: avatarView
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton {
            objectName: "back"
            x: Theme.margin
            y: Theme.margin
            icon: "Back"

            SocialAuthenticationDebuggingNavigateBackButton { sceneSaver: previous }
        }

        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; text: Texts.authTestTitle }

        ScrollList {
            id: rows
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200; bottom: parent.bottom; bottomMargin: 40 }
            width: 1000
            spacing: 24
        }
    }

    Panel {
        id: waiting
        objectName: "authWaiting"
        anchors.centerIn: parent
        width: 800
        height: 460

        ClickBlocker {}
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 60; size: 140 }
        Label { x: 40; y: 220; width: parent.width - 80; text: Texts.authTestWaiting }
        TextButton { id: closeWaiting; objectName: "authWaitingClose"; anchors.horizontalCenter: parent.horizontalCenter; y: 310; width: 400; height: 110; tone: Theme.blue; text: Texts.authTestClose }
    }

    Item {
        id: blocker
        objectName: "authBlocker"
        anchors.fill: parent

        ClickBlocker {}
        Shade { anchors.fill: parent; color: Theme.dim }
        Spinner { anchors.centerIn: parent; size: 160 }
    }

    Item {
        id: avatarView
        objectName: "authAvatar"
        anchors.fill: parent

        SocialAuthenticationDebuggingAvatarView { closeButton: closeAvatar; image: avatar }
        ClickBlocker {}
        Shade { anchors.fill: parent; color: Theme.dim }
        Panel { anchors.centerIn: parent; width: Math.max(avatar.width, 360) + 120; height: avatar.height + 320 }
        Picture { id: avatar; objectName: "authAvatarImage"; anchors.centerIn: parent; anchors.verticalCenterOffset: -75 }
        TextButton {
            id: closeAvatar
            objectName: "authAvatarClose"
            anchors { horizontalCenter: parent.horizontalCenter; top: avatar.bottom; topMargin: 45 }
            width: 360
            height: 110
            tone: Theme.blue
            text: Texts.authTestClose
        }
    }
}
