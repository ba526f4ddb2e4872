import QtQuick
import Wayfarer

Item {
    id: row

    component Tool: TextButton {
        width: 440
        height: 100
    }

    width: parent ? parent.width : 1000
    height: warning.visible ? 300 : 220

    UserStateDebuggingNetworkView { networkName: title; signInButton: signIn; signOutButton: signOut; facebookWarningText: warning }

    Card { anchors.fill: parent }
    Label { id: title; x: 30; y: 24; width: parent.width - 60; horizontalAlignment: Text.AlignLeft; size: Theme.largeText }
    Row {
        x: 30; y: 100
        spacing: 60
        Tool { id: signIn; objectName: title.text + "UserStateSignIn"; tone: Theme.green; text: Texts.userStateTestSignIn }
        Tool { id: signOut; objectName: title.text + "UserStateSignOut"; tone: Theme.red; text: Texts.userStateTestSignOut }
    }
    Label { id: warning; x: 30; y: 220; width: parent.width - 60; size: Theme.smallText; color: Theme.bad; text: Texts.userStateTestFacebookWarning }
}
