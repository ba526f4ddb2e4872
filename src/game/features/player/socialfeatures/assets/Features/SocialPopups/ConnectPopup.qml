import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "connectPopup"
    title: Texts.socialConnectTitle
    spacing: 22

    component NetworkRow: Item {
        id: row

        property string network
        property string name
        property alias mark: picture.source

        objectName: network + "Row"
        width: root.contentWidth
        height: 150

        SocialFeaturesConnectPopupButton {
            network: row.network
            rootView: row
            signInButton: signIn
            signOutButton: signOut
            noInternetButton: offline
        }

        Card { anchors.fill: parent }
        Picture {
            id: picture
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 100
            height: 100
        }
        Label {
            x: 146
            width: parent.width - x - 360
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: Theme.largeText
            text: row.name
        }
        TextButton {
            id: signIn
            objectName: row.network + "SignIn"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 320
            height: 110
            text: Texts.socialSignIn
        }
        TextButton {
            id: signOut
            objectName: row.network + "SignOut"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 320
            height: 110
            tone: Theme.red
            text: Texts.socialSignOut
        }
        TextButton {
            id: offline
            objectName: row.network + "Offline"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 320
            height: 110
            tone: Theme.grey
            icon: "Wifi"
            interactable: false
            text: Texts.socialNoInternet
        }
    }

    SocialFeaturesConnectPopupView {}

    Label { width: parent.width; wrap: true; text: Texts.socialConnectExplanation }

    NetworkRow { network: "Facebook"; name: "Facebook"; mark: "Features/SocialPopups/Marks/Facebook" }
    NetworkRow { network: "GoogleSignIn"; name: "Google"; mark: "Features/SocialPopups/Marks/Google" }
    NetworkRow { network: "AppleSignIn"; name: "Apple"; mark: "Features/SocialPopups/Marks/Apple" }
}
