import QtQuick
import Wayfarer

// Every picture of the collection; a completed one opens full size.
PopupFrame {
    id: root

    objectName: "PaperCutCollectionPopup"
    title: Texts.applicationCollectionTitle
    tone: Theme.purple
    autoClose: false

    PaperCutApplicationCollectionPopupView {
        id: view
        animator: animator
        fullSizeSpawnPoint: fullSizeSpot
        fullPreviewMask: fullSize
        fullPreviewOverlay: fullSizeOverlay
        collectionItem: "PaperCutApplications/Parts/CollectionItem"
        spawnPoint: grid
        pictureTemplate: "PaperCutApplications/Parts/Picture"
        tapToBackButton: tapToBack
    }
    Animator { id: animator }
    Connections { target: root.closeButton; function onClicked() { view.BackButton(); } }

    Item {
        width: parent.width
        height: 1040

        ScrollList {
            id: list
            anchors.fill: parent
            visible: !(animator.parameters.Preview ?? false)

            Grid { id: grid; columns: 3; spacing: 24 }
        }

        Item {
            id: fullSize
            objectName: "paperCutFullSize"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            visible: animator.parameters.Preview ?? false
            // The picture stays in its frame, as it grows and shrinks for joy.
            clip: true

            Item { id: fullSizeSpot; anchors.fill: parent; anchors.margins: 44 }
        }
        Item { id: fullSizeOverlay; anchors.fill: fullSize; visible: fullSize.visible }
        Pressable {
            id: tapToBack
            objectName: "paperCutFullSizeBack"
            anchors.fill: parent
            visible: false
            onClicked: view.BackButton()
        }
    }
}
