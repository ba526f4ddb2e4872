import QtQuick
import Wayfarer

// One picture of the collection, drawn from its description on a square of 1000 units that fills its place.
Item {
    id: root

    // The picture being built says its name below itself.
    property string caption

    objectName: "paperCutPicture"
    width: parent ? parent.width : 1000
    height: width

    PaperCutApplicationZonesManager { appliqueAnimator: animator; zonesHolder: zones; buttonsHolder: buttons; zoneTemplate: "PaperCutApplications/Parts/Zone"; sky: sky }
    PaperCutApplicationStarAdsPopupSpawner { popupName: "PaperCutApplications/StarAdsPopup" }
    Animator {
        id: animator
        Clip {
            name: "Flex"; target: flex; scale: [1, 1.06, 0.98, 1.02, 1]; duration: 900
            SoundSystemAnimatorComponent { eventName: "PaperCutDone" }
            ClipEvent { at: 120; onFired: sparkles.play() }
        }
        Clip { name: "Complete"; target: flex; scale: [1, 0.96]; duration: 300 }
    }

    Item {
        id: flex

        width: root.width
        height: root.height

        Item {
            width: 1000
            height: 1000
            scale: root.width / 1000
            transformOrigin: Item.TopLeft

            Card { x: -14; y: -14; width: 1028; height: 1028; corner: 40 }
            Item {
                width: 1000
                height: 1000
                // The paper ends at the picture's edge.
                clip: true

                Picture { id: sky; anchors.fill: parent; source: "PaperCutApplications/Sky" }
                Item { id: zones; width: 1000; height: 1000 }
            }
            Item { id: buttons; width: 1000; height: 1000 }
        }
    }

    Plate {
        objectName: "paperCutCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the colour panel, which rises to just below it.
        y: root.height + 18
        width: Math.min(760, root.width)
        height: 86
        tone: Theme.purple
        visible: root.caption !== ""

        TitleLabel { anchors.centerIn: parent; anchors.verticalCenterOffset: -5; width: parent.width - 60; height: 58; tone: Theme.purple; text: root.caption }
    }

    // Over the edge of the picture, also where the album's frame cuts the picture.
    Burst {
        id: sparkles
        anchors.centerIn: parent
        width: root.width * 0.6
        height: width
        autoPlay: false
        count: 36
        colors: [Theme.gold.top, Theme.white, Theme.red.top]

        PaperCutApplicationCollectionMaskFixIgnore {}
    }
}
