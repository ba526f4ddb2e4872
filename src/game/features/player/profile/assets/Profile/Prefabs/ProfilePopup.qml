import QtQuick
import Wayfarer

// The player's card and, in the state "Edit", the panel that changes name, face and colour.
PopupFrame {
    id: root

    property string page: "Profile"

    objectName: "ProfilePopup"
    title: page === "Edit" ? Texts.profileEditTitle : Texts.profileTitle
    autoClose: false

    ProfilePopupView {
        animator: animator
        firstTryWinsText: firstTry.count
        fairyGiftsText: fairyGifts.count
        coinsRushWinsText: coinsRush.count
        editPanel: editView
        pages: root
    }
    ProfileTutorialPopupComponent { startOnStart: true }

    Animator {
        id: animator
        Clip { name: "Profile"; onEntered: root.page = "Profile"; target: card; opacity: [0, 1]; duration: 200 }
        Clip { name: "Edit"; onEntered: root.page = "Edit"; target: edit; opacity: [0, 1]; duration: 200 }
    }

    Column {
        id: card
        objectName: "profileCard"
        width: parent.width
        spacing: Theme.spacing
        visible: root.page === "Profile"

        ProfilePanel {
            closeButton: root.closeButton
            animator: animator
            editButton: editButton
            nameText: name
            firstEntryText: since
            currentLevelText: level
            avatarImage: avatar.avatar
            avatarBackgroundImage: avatar.background
            themeBackgroundImage: banner
            calendarHintButton: calendar
            calendarHintAnimator: hintAnimator
            calendarHint: hint
            firstEntryHintText: hint.label
            editPanel: editView
        }

        Item {
            width: parent.width
            height: 380
            z: 1 // its calendar hint covers the statistics below

            Picture { id: banner; anchors.fill: parent; source: "Profile/Round"; border: 44 }
            ProfileAvatar { id: avatar; objectName: "cardAvatar"; x: 40; anchors.verticalCenter: parent.verticalCenter; width: 280; height: 280 }
            Column {
                x: 350
                width: parent.width - x - 36
                anchors.verticalCenter: parent.verticalCenter
                spacing: 18

                TitleLabel { id: name; objectName: "cardName"; width: parent.width; size: Theme.titleText; horizontalAlignment: Text.AlignLeft }
                Pill {
                    width: parent.width
                    height: 70
                    fill: Theme.panel

                    Label { x: 24; width: parent.width / 2 - 24; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignLeft; text: Texts.profileLevel }
                    Label { id: level; objectName: "cardLevel"; x: parent.width / 2; width: parent.width / 2 - 28; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; bold: true }
                }
                Pressable {
                    id: calendar
                    objectName: "calendar"
                    width: parent.width
                    height: 70

                    Pill { anchors.fill: parent; fill: Theme.panel }
                    Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "Calendar"; size: 52 }
                    Label { id: since; objectName: "cardSince"; x: parent.width / 2; width: parent.width / 2 - 28; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; bold: true }
                    Label { x: 76; width: parent.width / 2 - 76; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignLeft; text: Texts.profileSince }
                }
            }
            SpeechBubble {
                id: hint
                objectName: "calendarHint"
                x: parent.width - width - 20
                y: parent.height - 20
                width: 640
                tail: "top"
                tailX: width - 140
                z: 10

                Animator {
                    id: hintAnimator
                    Clip { name: "Show"; scale: [0.6, 1]; opacity: [0, 1]; duration: 200; easing.type: Easing.OutBack }
                    Clip { name: "Close"; opacity: [1, 0]; duration: 300 }
                }
            }
        }

        ProfileStat { id: firstTry; icon: "Star"; text: Texts.profileFirstTryWins }
        ProfileStat { id: fairyGifts; icon: "Coins3"; text: Texts.profileFairyGifts }
        ProfileStat { id: coinsRush; icon: "Trophy"; text: Texts.profileCoinsRushWins }

        TextButton {
            id: editButton
            objectName: "editProfile"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 130
            width: 460
            tone: Theme.blue
            icon: "Pencil"
            text: Texts.profileEdit
        }
    }

    Column {
        id: edit
        objectName: "profileEdit"
        width: parent.width
        spacing: 24
        visible: root.page === "Edit"

        ProfileEditPanel {
            id: editView
            closeButton: root.closeButton
            animator: animator
            facebookConnect: facebookConnect
            facebookConnectButton: facebookConnect
            avatarItemTemplate: "Profile/Prefabs/AvatarItem"
            facebookAvatarItemTemplate: "Profile/Prefabs/FacebookAvatarItem"
            themeItemTemplate: "Profile/Prefabs/ThemeItem"
            avatarsContainer: faces
            themesContainer: colours
            saveButton: save
            editedAvatar: preview.avatar
            editedAvatarBackground: preview.background
            editedThemeBackground: previewBanner
            avatarsTabButton: facesTab
            themesTabButton: coloursTab
            nameInput: nameInput
            nameText: editedName
            editNameButton: pencil
            hints: bubble.hints
            tutorialTrigger: saved
            card: card
        }

        Item {
            width: parent.width
            height: 260

            Picture { id: previewBanner; anchors.fill: parent; source: "Profile/Round"; border: 44 }
            ProfileAvatar { id: preview; objectName: "editAvatar"; x: 40; anchors.verticalCenter: parent.verticalCenter; width: 210; height: 210 }
            Column {
                x: 280
                width: parent.width - x - 36
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                TitleLabel { id: editedName; width: parent.width; size: Theme.titleText; horizontalAlignment: Text.AlignLeft }
                // Under the first edit's tutorial the account's face is offered here instead of in the list.
                PlateButton {
                    id: facebookConnect
                    objectName: "profileFacebookConnect"
                    width: parent.width
                    height: 96
                    tone: Theme.blue
                    visible: false

                    Picture { id: mark; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; source: "Features/SocialPopups/Marks/Facebook" }
                    TitleLabel { x: mark.x + mark.width + 12; width: parent.width - x - 20; anchors.verticalCenter: parent.verticalCenter; size: Theme.bodyText; text: Texts.profileFacebookConnect }
                }
            }
        }

        Item {
            width: parent.width
            height: 110

            TextField {
                id: field
                objectName: "editNameField"
                width: parent.width - 130
                placeholder: Texts.profileNamePlaceholder

                ProfileNameInput { id: nameInput; input: field.input }
            }
            IconButton { id: pencil; objectName: "editName"; x: parent.width - width; size: 110; icon: "Pencil" }
        }
        ProfileNameBubble { id: bubble }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            TextButton {
                id: facesTab
                objectName: "facesTab"
                width: 380
                height: 110
                tone: animator.parameters.Themes ? Theme.grey : Theme.blue
                text: Texts.profileFaces
            }
            TextButton {
                id: coloursTab
                objectName: "coloursTab"
                width: 380
                height: 110
                tone: animator.parameters.Themes ? Theme.blue : Theme.grey
                text: Texts.profileColours

                GameTutorialLocation { location: "ProfileThemesTab" }
                GameTutorialEventTrigger { id: themesOpened; tutorialEvent: "ProfileEditingButtonClicked" }
                onClicked: themesOpened.TriggerEvent()
            }
        }

        Item {
            width: parent.width
            height: 642

            Item {
                anchors.fill: parent
                visible: faces.visible

                GameTutorialLocation { location: "ProfileAvatars" }
            }
            Item {
                anchors.fill: parent
                visible: colours.visible

                GameTutorialLocation { location: "ProfileThemes" }
            }
            Grid {
                id: faces
                objectName: "faces"
                x: (parent.width - 814) / 2
                columns: 5
                spacing: 16
            }
            Grid {
                id: colours
                objectName: "colours"
                x: (parent.width - 796) / 2
                columns: 5
                spacing: 24
            }
        }

        TextButton {
            id: save
            objectName: "saveProfile"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.profileSave

            GameTutorialLocation { location: "ProfileSaveButton" }
            GameTutorialEventTrigger { id: saved; tutorialEvent: "ProfileSaveClicked" }
        }
    }

    TutorialLayer { parent: root }
}
