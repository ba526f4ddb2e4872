import QtQuick
import Wayfarer

// The gate of a freelance designer's build: the token they were given signs them in.
PopupFrame {
    objectName: "freelanceAuthorizationPopup"
    title: Texts.editorSignIn
    closable: false

    FreelanceAuthorizationPopupView { userInput: token.field; checkButton: check; errorText: error }

    Label { width: parent.width; wrap: true; text: Texts.editorPasteTheTokenYouWereGiven }
    TextField { id: token; objectName: "token"; width: parent.width; echoMode: TextInput.Password }
    Label { id: error; objectName: "tokenRefused"; width: parent.width; wrap: true; color: Theme.bad; text: Texts.editorTheTokenWasRefused }
    TextButton { id: check; objectName: "check"; text: Texts.editorCheck; tone: Theme.green }
}
