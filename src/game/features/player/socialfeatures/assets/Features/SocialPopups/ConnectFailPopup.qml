import QtQuick
import Wayfarer

PopupFrame {
    id: root

    objectName: "connectFailPopup"
    title: Texts.socialConnectFailTitle
    tone: Theme.red
    autoClose: false
    spacing: 36

    SocialFeaturesConnectFailPopupView {
        text: message
        closeButton: root.closeButton
        tryAgainButton: again
        names: [{network: "Facebook", name: "Facebook"}, {network: "GoogleSignIn", name: "Google"},
            {network: "AppleSignIn", name: "Apple"}]
    }

    Icon { name: "Cloud"; size: 200; color: Theme.link }
    Label {
        objectName: "connectFailText"
        width: parent.width
        wrap: true
        size: Theme.largeText

        LocalizationTextView { id: message; localizationId: "socialConnectFailed" }
    }
    TextButton { id: again; objectName: "tryAgain"; width: 560; text: Texts.socialTryAgain }
}
