import QtQuick
import Wayfarer

PopupFrame {
    id: root

    readonly property real halfWidth: (contentWidth - 24) / 2

    objectName: "settingsPopup"
    title: Texts.settingsTitle
    spacing: 24

    component Switch: Item {
        property alias icon: picture.name
        property alias text: caption.text

        width: parent.width
        height: 124

        Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 76; color: Theme.ink }
        Label {
            id: caption
            x: 108
            width: parent.width - x - 210
            height: parent.height
            horizontalAlignment: Text.AlignLeft
        }
    }

    component SwitchToggle: Toggle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    }

    component MenuButton: TextButton {
        width: root.halfWidth
        height: 116
        tone: Theme.blue
    }

    SettingsPopup {
        id: view
        userIdLabel: userId
        userIdCopyHint: copied
        mainMenuButton: mainMenu
        shareLinkButton: share
        shareLinkNoInternetButton: shareOffline
        privacyOptionsButton: privacyOptions
    }
    LocalizationPopupOpenerView { id: languages }

    Inset {
        width: parent.width
        height: switches.height + 44

        Column {
            id: switches
            x: 44
            y: 22
            width: parent.width - 2 * x

            Switch {
                icon: "Sound"
                text: Texts.settingsSound

                SwitchToggle {
                    objectName: "sound"
                    SettingsToggle { mode: "EnableSfx" }
                    AudioStateToggle { mode: "Sounds"; reversed: false }
                }
            }
            Switch {
                icon: "Music"
                text: Texts.settingsMusic

                SwitchToggle {
                    objectName: "music"
                    SettingsToggle { mode: "EnableMusic" }
                    AudioStateToggle { mode: "Music"; reversed: false }
                }
            }
            Switch {
                icon: "Vibration"
                text: Texts.settingsVibration

                // On the row, so that it hides all of it.
                SettingsToggle { mode: "Vibration"; toggle: vibration }
                SwitchToggle {
                    id: vibration
                    objectName: "vibration"
                    VibrationToggleView { toggle: vibration; reversed: false }
                }
            }
        }
    }

    Grid {
        columns: 2
        spacing: 24

        MenuButton { objectName: "language"; icon: "Globe"; text: Texts.languageListTitle; onClicked: languages.OpenPopup() }
        MenuButton { objectName: "support"; icon: "Mail"; text: Texts.settingsSupport; onClicked: view.ContactSupport() }
    }
    MenuButton {
        objectName: "howToPlay"
        width: parent.width
        icon: "Question"
        text: Texts.settingsGuide
        onClicked: view.OpenGuide()
    }
    MenuButton {
        objectName: "connect"
        width: parent.width
        icon: "Person"
        text: Texts.socialConnect

        SocialFeaturesConnectPopupOpenButtonHolder { optionalPopupParent: "Features/Settings/SettingsPopupView" }
    }
    Row {
        MenuButton {
            id: share
            objectName: "share"
            icon: "Share"
            text: Texts.settingsShare

            ShareLinkComponent { button: share; popupName: "Features/Settings/SettingsPopupView" }
        }
        MenuButton { id: shareOffline; objectName: "shareOffline"; icon: "Wifi"; text: Texts.settingsShare; interactable: false }
    }
    MenuButton {
        id: mainMenu
        objectName: "mainMenu"
        width: parent.width
        tone: Theme.green
        icon: "Home"
        text: Texts.settingsMainMenu

        ClosePopupButton {}
        MahjongGameInterruptionPopupButton {}
    }

    Pressable {
        objectName: "copyUserId"
        width: parent.width
        height: 132
        onClicked: view.CopyUserId()

        Card { anchors.fill: parent }
        Label {
            x: 36; y: 14; width: 640; height: 48
            horizontalAlignment: Text.AlignLeft
            size: Theme.smallText
            text: Texts.settingsPlayerId
        }
        Label {
            id: userId
            objectName: "userId"
            // Clear of the copy icon, which keeps 30 from the card's right edge.
            x: 36; y: 62; width: parent.width - x - 64 - 30 - 24; height: 44
            horizontalAlignment: Text.AlignLeft
            size: Theme.smallText
            color: Theme.softInk
        }
        Icon { x: parent.width - size - 30; y: 28; name: "Copy"; size: 64; color: Theme.link }
        Badge { id: copied; objectName: "copied"; x: parent.width - width - 8; y: -30; visible: false; tone: Theme.green; text: Texts.settingsCopied }
    }

    Row {
        spacing: 24

        LinkButton { objectName: "terms"; width: root.halfWidth; text: Texts.settingsTerms; onClicked: view.ShowTermsAndConditions() }
        LinkButton { objectName: "privacy"; width: root.halfWidth; text: Texts.settingsPrivacy; onClicked: view.ShowPrivacyPolicy() }
    }
    Row {
        spacing: 24

        LinkButton { id: privacyOptions; objectName: "privacyOptions"; width: root.halfWidth; text: Texts.settingsPrivacyOptions; onClicked: view.ShowPrivacyOptions() }
        LinkButton { objectName: "deleteAccount"; width: privacyOptions.visible ? root.halfWidth : root.contentWidth; text: Texts.settingsDeleteAccount; onClicked: view.DeleteAccount() }
    }
}
