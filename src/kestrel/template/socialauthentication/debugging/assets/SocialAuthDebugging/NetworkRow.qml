import QtQuick
import Wayfarer

Item {
    id: row

    component Tool: TextButton {
        width: 290
        height: 100
        tone: Theme.blue
    }

    objectName: "authRow"
    width: parent ? parent.width : 1000
    height: column.height + 60

    SocialAuthenticationDebuggingNetworkView {
        networkName: title
        infoText: info
        signInButton: signIn
        signOutButton: signOut
        logUserInfoButton: userInfo
        logSignInInfoButton: signInInfo
        showAvatarButton: showAvatar
        facebookWarningText: warning
    }

    Card { anchors.fill: parent }

    Column {
        id: column
        x: 30
        y: 30
        width: parent.width - 60
        spacing: 16

        Label { id: title; objectName: "authNetwork"; width: parent.width; horizontalAlignment: Text.AlignLeft; size: Theme.largeText }
        Grid {
            columns: 3
            spacing: 16

            Tool { id: signIn; objectName: title.text + "AuthSignIn"; tone: Theme.green; text: Texts.authTestSignIn }
            Tool { id: signOut; objectName: title.text + "AuthSignOut"; tone: Theme.red; text: Texts.authTestSignOut }
            Tool { id: userInfo; objectName: title.text + "AuthUserInfo"; text: Texts.authTestUserInfo }
            Tool { id: signInInfo; objectName: title.text + "AuthSignInInfo"; text: Texts.authTestSignInInfo }
            Tool { id: showAvatar; objectName: title.text + "AuthAvatar"; tone: Theme.purple; text: Texts.authTestAvatar }
        }
        Label { id: warning; width: parent.width; wrap: true; size: Theme.smallText; color: Theme.bad; text: Texts.authTestFacebookWarning }
        Label {
            id: info
            objectName: title.text + "AuthInfo"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrap: true
            size: Theme.smallText
            color: Theme.softInk
            text: Texts.authTestNoInfo
        }
    }
}
