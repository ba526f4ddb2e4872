import QtQuick
import Wayfarer

// The knockout bracket of eight: three rounds to the big chest, with the search for opponents before the first.
Item {
    id: root

    readonly property alias view: page
    property var closeButton: null

    implicitWidth: 810
    implicitHeight: 860

    TugMatchTableView {
        id: page
        animator: animator
        closeButton: root.closeButton
        closeTime: 0.25
        touchAction: touch
        searchView: searching
        table: [c0_0.cell, c0_1.cell, c0_2.cell, c0_3.cell, c0_4.cell, c0_5.cell, c0_6.cell, c0_7.cell, c1_0.cell, c1_1.cell, c1_2.cell, c1_3.cell, c2_0.cell, c2_1.cell]
        participants: [f0, f1, f2, f3, f4, f5, f6, f7]
        timeBeforeCanClose: 0.6
    }

    Animator {
        id: animator
        initial: "Show"
        Clip { name: "Show"; opacity: [0, 1]; duration: 200 }
        Clip { name: "Hide"; opacity: [1, 0]; duration: 240 }
    }

    // It covers the progress page, which stays open beneath it.
    ClickBlocker {}
    Shade { anchors.fill: parent; color: Theme.panel }

    Item {
        id: bracket
        objectName: "tugMatchBracketView"
        anchors.fill: parent

        Shade { x: 132; y: 54; width: 4; height: 57; color: Theme.border }
        Shade { x: 132; y: 54; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 107; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 161; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 268; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 268; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 322; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 376; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 483; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 483; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 537; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 591; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 698; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 698; width: 24; height: 4; color: Theme.border }
        Shade { x: 132; y: 752; width: 4; height: 58; color: Theme.border }
        Shade { x: 132; y: 806; width: 24; height: 4; color: Theme.border }
        Shade { x: 136; y: 107; width: 94; height: 4; color: Theme.border }
        Shade { x: 136; y: 322; width: 94; height: 4; color: Theme.border }
        Shade { x: 136; y: 537; width: 94; height: 4; color: Theme.border }
        Shade { x: 136; y: 752; width: 94; height: 4; color: Theme.border }
        Shade { x: 342; y: 107; width: 4; height: 112; color: Theme.border }
        Shade { x: 342; y: 215; width: 4; height: 111; color: Theme.border }
        Shade { x: 342; y: 537; width: 4; height: 112; color: Theme.border }
        Shade { x: 342; y: 645; width: 4; height: 111; color: Theme.border }
        Shade { x: 346; y: 215; width: 94; height: 4; color: Theme.border }
        Shade { x: 346; y: 645; width: 94; height: 4; color: Theme.border }
        Shade { x: 552; y: 215; width: 4; height: 219; color: Theme.border }
        Shade { x: 552; y: 430; width: 4; height: 219; color: Theme.border }
        Shade { x: 556; y: 430; width: 80; height: 4; color: Theme.border }
        TugMatchCell { id: c0_0; x: 20; y: -2; stage: 0; places: [0]; next: c1_0; jumpContainer: jumps }
        TugMatchCell { id: c0_1; x: 20; y: 105; stage: 0; places: [1]; next: c1_0; jumpContainer: jumps }
        TugMatchCell { id: c0_2; x: 20; y: 212; stage: 0; places: [2]; next: c1_1; jumpContainer: jumps }
        TugMatchCell { id: c0_3; x: 20; y: 320; stage: 0; places: [3]; next: c1_1; jumpContainer: jumps }
        TugMatchCell { id: c0_4; x: 20; y: 427; stage: 0; places: [4]; next: c1_2; jumpContainer: jumps }
        TugMatchCell { id: c0_5; x: 20; y: 535; stage: 0; places: [5]; next: c1_2; jumpContainer: jumps }
        TugMatchCell { id: c0_6; x: 20; y: 642; stage: 0; places: [6]; next: c1_3; jumpContainer: jumps }
        TugMatchCell { id: c0_7; x: 20; y: 750; stage: 0; places: [7]; next: c1_3; jumpContainer: jumps }
        TugMatchCell { id: c1_0; x: 230; y: 51; stage: 1; places: [0, 1]; next: c2_0; jumpContainer: jumps }
        TugMatchCell { id: c1_1; x: 230; y: 266; stage: 1; places: [2, 3]; next: c2_0; jumpContainer: jumps }
        TugMatchCell { id: c1_2; x: 230; y: 481; stage: 1; places: [4, 5]; next: c2_1; jumpContainer: jumps }
        TugMatchCell { id: c1_3; x: 230; y: 696; stage: 1; places: [6, 7]; next: c2_1; jumpContainer: jumps }
        TugMatchCell { id: c2_0; x: 440; y: 159; stage: 2; places: [0, 1, 2, 3]; jumpContainer: jumps }
        TugMatchCell { id: c2_1; x: 440; y: 589; stage: 2; places: [4, 5, 6, 7]; jumpContainer: jumps }
        Icon { x: 640; y: 345; name: "ChestPurple"; size: 170 }
        Label { x: 600; y: 520; width: 210; height: 50; size: Theme.smallText; color: Theme.softInk; text: Texts.tugMatchBracket }
    }

    // The figures start here and are seated by the page; they fly over everything while they jump.
    Item {
        id: holder
        visible: false
        TugMatchFigure { id: f0; objectName: "tugMatchFigure0"; isRight: false }
        TugMatchFigure { id: f1; objectName: "tugMatchFigure1"; isRight: true }
        TugMatchFigure { id: f2; objectName: "tugMatchFigure2"; isRight: false }
        TugMatchFigure { id: f3; objectName: "tugMatchFigure3"; isRight: true }
        TugMatchFigure { id: f4; objectName: "tugMatchFigure4"; isRight: false }
        TugMatchFigure { id: f5; objectName: "tugMatchFigure5"; isRight: true }
        TugMatchFigure { id: f6; objectName: "tugMatchFigure6"; isRight: false }
        TugMatchFigure { id: f7; objectName: "tugMatchFigure7"; isRight: true }
    }
    Item { id: jumps; anchors.fill: parent }

    Item {
        id: searching
        objectName: "tugMatchSearch"
        anchors.fill: parent
        TugMatchSearchView { animator: searchAnimator; participants: [s0.view, s1.view, s2.view, s3.view, s4.view, s5.view, s6.view, s7.view]; lifeTime: 2.2; hideTime: 0.3 }
        Animator {
            id: searchAnimator
            initial: "Show"
            // The opponents turn up one after the other.
            Clip {
                name: "Show"; target: faces; opacity: [0, 1]; duration: 200
                Keyframes { target: s0; scale: [0, 1.15, 1]; duration: 320 }
                Keyframes { target: s1; scale: [0, 0, 1.15, 1]; times: [0, 0.2, 0.7, 1]; duration: 450 }
                Keyframes { target: s2; scale: [0, 0, 1.15, 1]; times: [0, 0.35, 0.8, 1]; duration: 580 }
                Keyframes { target: s3; scale: [0, 0, 1.15, 1]; times: [0, 0.45, 0.85, 1]; duration: 710 }
                Keyframes { target: s4; scale: [0, 0, 1.15, 1]; times: [0, 0.52, 0.87, 1]; duration: 840 }
                Keyframes { target: s5; scale: [0, 0, 1.15, 1]; times: [0, 0.58, 0.89, 1]; duration: 970 }
                Keyframes { target: s6; scale: [0, 0, 1.15, 1]; times: [0, 0.62, 0.9, 1]; duration: 1100 }
                Keyframes { target: s7; scale: [0, 0, 1.15, 1]; times: [0, 0.65, 0.91, 1]; duration: 1230 }
            }
            Clip { name: "Hide"; opacity: [1, 0]; duration: 300 }
        }
        ClickBlocker {}
        Shade { anchors.fill: parent; color: Theme.panel }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 100 }
        Label { y: 120; width: parent.width; height: 60; text: Texts.tugMatchSearching }
        Item {
            id: faces
            anchors.fill: parent
            TugMatchSide { id: s0; x: 20; y: 180; width: 170; height: 170 }
            TugMatchSide { id: s1; x: 210; y: 180; width: 170; height: 170 }
            TugMatchSide { id: s2; x: 400; y: 180; width: 170; height: 170 }
            TugMatchSide { id: s3; x: 590; y: 180; width: 170; height: 170 }
            TugMatchSide { id: s4; x: 20; y: 410; width: 170; height: 170 }
            TugMatchSide { id: s5; x: 210; y: 410; width: 170; height: 170 }
            TugMatchSide { id: s6; x: 400; y: 410; width: 170; height: 170 }
            TugMatchSide { id: s7; x: 590; y: 410; width: 170; height: 170 }
        }
    }

    Pressable { id: touch; objectName: "tugMatchTableTouch"; anchors.fill: parent; interactable: false }
}
