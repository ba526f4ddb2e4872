import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "EnterNamePopup"
    title: Texts.profileEnterNameTitle
    autoClose: false

    ProfileEnterNamePopupView {
        closeButton: root.closeButton
        continueButton: next
        nameInput: nameInput
        hints: bubble.hints
        tutorialTrigger: continued
    }
    ProfileTutorialPopupComponent { startOnStart: true }

    ProfileAvatar { width: 240; height: 240; avatar.source: "Profile/Atlases/Avatars/0" }
    Label { width: parent.width; wrap: true; text: Texts.profileEnterNameText }

    Item {
        width: parent.width
        height: entry.height

        GameTutorialLocation { location: "CreationPopupContainer" }

        Column {
            id: entry
            width: parent.width
            spacing: Theme.spacing

            TextField {
                id: field
                objectName: "nameField"
                width: parent.width
                placeholder: Texts.profileNamePlaceholder

                ProfileNameInput { id: nameInput; input: field.input }
            }
            ProfileNameBubble { id: bubble }
            TextButton {
                id: next
                objectName: "continue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.profileContinue

                GameTutorialEventTrigger { id: continued; tutorialEvent: "ProfileCreationContinueButtonClicked" }
            }
        }
    }

    TutorialLayer { parent: root }
}
