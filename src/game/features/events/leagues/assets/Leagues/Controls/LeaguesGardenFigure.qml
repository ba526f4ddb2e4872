import QtQuick
import Wayfarer

// A figure of the league's garden, wearing a participant's face on a body of their colour.
Item {
    id: root

    property alias positions: character.positions

    objectName: "leaguesFigure"
    width: 96
    height: 132
    transformOrigin: Item.Bottom

    LeaguesGardenCharacter {
        id: character
        avatar: face
        avatarBackground: back
        themeColored: [body]
        animator: animator
        showAnimationTime: 0.45
        hideAnimationTime: 0.3
    }
    Animator {
        id: animator
        Clip { name: "Show"; target: figure; scale: [0, 1.12, 1]; easing.type: Easing.OutBack; duration: 450 }
        Clip { name: "Hide"; target: figure; scale: [1, 0]; duration: 300 }
    }

    Item {
        id: figure
        width: root.width
        height: root.height
        transformOrigin: Item.Bottom
        scale: 0

        // The figure's place is its feet: the middle of its bottom edge.
        x: -width / 2
        y: -height
        Picture { id: body; x: 4; y: 46; width: 88; height: 86; source: "Leagues/Garden/Pictures/Body" }
        Picture { id: back; x: 14; y: 0; width: 68; height: 68; source: "Profile/Circle" }
        Picture { id: face; x: 18; y: 4; width: 60; height: 60; radius: 30; fit: Picture.Cover }
    }
}
