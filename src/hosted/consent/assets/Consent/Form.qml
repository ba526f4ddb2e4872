import QtQuick
import Wayfarer

PopupFrame {
    id: root

    readonly property var purposeNames: [Texts.consentPurpose1, Texts.consentPurpose2, Texts.consentPurpose3,
        Texts.consentPurpose4, Texts.consentPurpose5, Texts.consentPurpose6, Texts.consentPurpose7,
        Texts.consentPurpose8, Texts.consentPurpose9, Texts.consentPurpose10]

    objectName: "consentForm"
    title: Texts.consentFormTitle
    tone: Theme.purple
    closable: false
    spacing: 22

    ConsentFormView {
        id: view
        consentButton: consent
        refuseButton: refuse
        manageButton: manage
        confirmButton: confirm
    }

    Label {
        width: parent.width
        wrap: true
        text: view.managing ? Texts.consentFormManageText : Texts.consentFormText
    }

    Inset {
        visible: view.managing
        width: parent.width
        height: 1040

        ScrollList {
            id: list
            anchors.fill: parent
            anchors.margins: 24
            spacing: 6

            Repeater {
                model: view.purposes

                Item {
                    required property var modelData

                    width: list.width - 48
                    height: 92

                    Label {
                        width: parent.width - 200
                        height: parent.height
                        horizontalAlignment: Text.AlignLeft
                        size: Theme.smallText
                        wrap: true
                        text: root.purposeNames[modelData.index]
                    }
                    Toggle {
                        objectName: "consentPurpose" + (modelData.index + 1)
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 170
                        height: 86
                        isOn: modelData.given
                        onIsOnChanged: view.SetPurpose(modelData.index, isOn)
                    }
                }
            }
        }
    }

    Label { width: parent.width; wrap: true; size: Theme.tinyText; color: Theme.softInk; text: Texts.consentFormSimulated }

    TextButton { id: consent; objectName: "consentAccept"; visible: !view.managing; width: 760; height: 140; text: Texts.consentFormConsent }
    TextButton { id: refuse; objectName: "consentRefuse"; visible: !view.managing; width: 760; height: 130; tone: Theme.blue; text: Texts.consentFormDoNotConsent }
    LinkButton { id: manage; objectName: "consentManage"; visible: !view.managing; text: Texts.consentFormManage }
    TextButton { id: confirm; objectName: "consentConfirm"; visible: view.managing; width: 760; height: 140; text: Texts.consentFormConfirm }
}
