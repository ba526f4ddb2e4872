import QtQuick
import Wayfarer

// Copies freelance designers' maps, with their settings, into the designers' own maps.
Rectangle {
    objectName: "freelanceSync"
    anchors.fill: parent
    color: Theme.sky

    FreelanceSyncView {
        mapItemViewPrefab: "FreelanceSync/MapRow"
        mapsHolder: rows.list
        filterInput: filter.field
        accountsDropdown: accounts.dropdown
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
        TitleLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 700; text: Texts.editorFreelanceSync }

        Column {
            id: form
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1000
            spacing: 22

            Dropdown { id: accounts; objectName: "accounts"; z: isOpen ? 2 : 0; width: parent.width; height: 110 }
            TextField { id: filter; objectName: "filter"; width: parent.width; height: 110; placeholder: Texts.editorFilter }
            ScrollList { id: rows; objectName: "freelanceMaps"; width: parent.width; height: form.height - y; spacing: 14 }
        }
    }
}
