import QtQuick
import Wayfarer

// The gate of a freelance designer's build: the token they were given signs them in.
PopupFrame {
    objectName: "freelanceAuthorizationPopup"
    title: "Sign in"
    closable: false

    FreelanceAuthorizationPopupView { userInput: token.field; checkButton: check; errorText: error }

    Label { width: parent.width; wrap: true; text: "Paste the token you were given." }
    TextField { id: token; objectName: "token"; width: parent.width; echoMode: TextInput.Password }
    Label { id: error; objectName: "tokenRefused"; width: parent.width; wrap: true; color: Theme.bad; text: "The token was refused." }
    TextButton { id: check; objectName: "check"; text: "Check"; tone: Theme.green }
}
