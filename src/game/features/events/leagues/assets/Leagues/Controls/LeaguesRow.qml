import QtQuick
import Wayfarer

// A row of the league's table: place, face, name and points on a card of its zone's colour.
Item {
    id: root

    property bool isPlayer: false
    property alias place: placeText
    property alias score: scoreText
    property alias nameText: name
    property alias avatar: face
    property alias avatarBackground: back
    property alias firstPlaceRewardBox: firstBox
    property alias rewardBox: box
    property alias rewardButton: boxButton
    property alias animator: animator
    // The look of its zone, as its view names it: "Promotion", "Default", "Demotion" or "Offline".
    property string zoneName: "Default"
    readonly property var zone: zoneName === "Promotion" ? Theme.green
        : zoneName === "Demotion" ? Theme.red
        : zoneName === "Offline" ? Theme.grey
        : Theme.cream

    width: parent ? parent.width : 900
    height: 100

    Animator {
        id: animator
        // A climb into a better zone: the row swells once, twice as much from the bottom to the top.
        Clip { name: "RankUp"; layer: 1; duration: 360; scale: [1, 1.06, 1]; easing.type: Easing.OutQuad }
        Clip { name: "RankUpX2"; layer: 1; duration: 520; scale: [1, 1.1, 0.98, 1]; easing.type: Easing.OutQuad }
    }

    Plate { anchors.fill: parent; tone: root.isPlayer ? Theme.gold : root.zone; corner: 30; lip: 8 }
    TitleLabel { id: placeText; x: 18; y: 16; width: 84; height: 64; horizontalAlignment: Text.AlignHCenter; size: Theme.largeText; tone: Theme.wood }
    Picture { id: back; x: 112; y: 8; width: 80; height: 80; source: "Profile/Circle" }
    Picture { id: face; x: 117; y: 13; width: 70; height: 70; radius: 35; fit: Picture.Cover }
    Label { id: name; x: 210; y: 16; width: Math.max(0, boxButton.x - 216); height: 62; size: Theme.largeText; bold: root.isPlayer }
    Pressable {
        id: boxButton
        objectName: "leaguesRowRewards"
        x: points.x - 94; y: 0; width: 90; height: 100
        interactable: firstBox.visible || box.visible
        // A place without rewards has no box to tap, and takes no taps.
        enabled: interactable
        Icon { id: firstBox; x: 8; y: 10; size: 72; name: "Trophy"; visible: false }
        Icon { id: box; x: 8; y: 10; size: 72; name: "Chest"; visible: false }
    }
    // The points keep to the right edge of a narrower table, as a popup's is.
    Pill {
        id: points
        x: Math.min(690, root.width - 210); y: 16; width: 190; height: 60; fill: Theme.panel
        Label { id: scoreText; anchors.centerIn: parent; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter }
    }
}
