import QtQuick
import Wayfarer

// Every kind of localised view, filled from an additional asset.
Item {
    anchors.fill: parent

    LocalizationAssetLoadComponent { assetPath: "Localization/Debugging/LocalizationDebuggingAsset" }
    NavigatorPreviousNameHolder { id: previous }

    Picture {
        anchors.fill: parent
        fit: Picture.Cover
        source: "MahjongGameBackgrounds/Pictures/Meadow"
    }

    IconButton {
        objectName: "back"
        x: Theme.margin
        y: Theme.margin
        icon: "Back"

        NavigatorGoToPreviousButton { previousNameHolder: previous }
    }

    Panel {
        anchors.centerIn: parent
        width: 930
        height: 780

        Stack {
            x: 60
            y: 90
            width: parent.width - 120

            Dropdown {
                id: languages
                objectName: "languages"
                SelectLanguageView { dropdown: languages }
            }

            Picture {
                objectName: "flag"
                width: 360
                height: 240
                radius: 32
                LocalizationImageView { localizationId: "debuggingFlag" }
            }

            Label {
                objectName: "listArguments"
                width: parent.width
                LocalizationTextView { id: listText; localizationId: "debuggingList" }
                CommonLocalizationViewComponentInitializer {}
                LocalizationDebuggingArgsListSetterView { localizationTextView: listText; args: ["3", "10"] }
            }

            Label {
                objectName: "mixedArguments"
                width: parent.width
                LocalizationTextView { id: mixedText; localizationId: "debuggingMixed" }
                LocalizationDebuggingArgsParamsSetterView {
                    localizationTextView: mixedText
                    intArg: 7
                    stringArg: "Robin"
                    floatArg: 1.5
                }
            }
        }
    }
}
