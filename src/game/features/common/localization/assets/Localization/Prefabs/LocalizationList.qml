import QtQuick
import Wayfarer

PopupFrame {
    title: Texts.languageListTitle
    panelWidth: 820

    LocalizationsListView { localizationItems: [english, german] }

    LanguageRow { id: english; width: parent.width; language: "English"; ownName: "English" }
    LanguageRow { id: german; width: parent.width; language: "German"; ownName: "Deutsch" }
}
