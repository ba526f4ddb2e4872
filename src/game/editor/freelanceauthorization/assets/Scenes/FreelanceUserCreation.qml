import QtQuick
import Wayfarer

// Signs a freelance designer up: an account, and a folder of their own for their maps.
Rectangle {
    objectName: "freelanceUserCreation"
    anchors.fill: parent
    color: Theme.sky

    FreelanceUserCreationMainView {
        userEmail: email.field
        userPassword: password.field
        creationButton: create
        successMessage: success
        failMessage: fail
    }

    Item {
        anchors.fill: parent
        SafeZone {}

        IconButton {
            objectName: "back"
            x: Theme.margin; y: Theme.margin
            icon: "Back"
            NavigatorButton { navigationPath: "MapLobby" }
        }
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorFreelanceUserCreation }

        Card {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 }
            width: 960
            height: form.height + 60

            Column {
                id: form
                x: 30; y: 30
                width: parent.width - 60
                spacing: 24

                EditorField { id: email; objectName: "email"; width: parent.width; title: Texts.editorEMail }
                EditorField { id: password; objectName: "password"; width: parent.width; title: Texts.editorPasswordAtLeastSixCharacters; echoMode: TextInput.Password }
                TextButton { id: create; objectName: "createUser"; width: parent.width; height: 130; tone: Theme.green; text: Texts.editorCreate }
                Label { id: success; objectName: "userCreated"; width: parent.width; wrap: true; color: Theme.good; text: Texts.editorTheDesignerSAccountAndFolderAreMade }
                Label { id: fail; objectName: "userNotCreated"; width: parent.width; wrap: true; color: Theme.bad; text: Texts.editorTheAccountCouldNotBeMadeSeeTheLog }
            }
        }
    }
}
