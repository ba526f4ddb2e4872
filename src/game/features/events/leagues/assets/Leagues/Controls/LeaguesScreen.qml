import QtQuick
import Wayfarer

// The league's screen over the lobby: its league and time left, the bar of the group's garden steps, the lobby's
// garden between, and the table below. It changes only through the league's transformations. It is made into the
// lobby's LeaguesScreenPlace.
Item {
    id: root

    // The lobby's pages, which move up so that the garden shows between the bar and the table, and its animator,
    // which hides the lobby's controls meanwhile: its place's.
    property Item pages: parent ? parent.pages ?? null : null
    property var lobbyAnimator: parent ? parent.lobbyAnimator ?? null : null
    // Measured on the lobby as it is laid out, since a taller or wider screen puts its garden elsewhere.
    property real gardenShift: -560

    function measureGardenShift() {
        const garden = findGarden(root.pages);
        if (garden)
            gardenShift = gardenGap.y + gardenGap.height / 2 - garden.mapToItem(root.pages, garden.width / 2, garden.height / 2).y;
    }
    function findGarden(item) {
        if (!item)
            return null;
        if (item.objectName === "leaguesLobbyGarden")
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findGarden(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    onPagesChanged: Qt.callLater(measureGardenShift)
    onWidthChanged: Qt.callLater(measureGardenShift)
    onHeightChanged: Qt.callLater(measureGardenShift)
    Component.onCompleted: Qt.callLater(measureGardenShift)

    objectName: "leaguesScreenRoot"
    anchors.fill: parent

    SoundSystemAssetLoadComponent { assetKey: "Sounds/LeaguesSoundsAsset" }
    LeaguesTransformationInterfaceBlocker { blocker: blocker }
    LeaguesScreenOpenTutorialGate {}
    LeaguesTransformationRecorder { id: recorder; recordingTransformation: "ExpandParticipants"; erasingTransformation: "CollapseParticipants" }
    LeaguesTransformationAnimatorActor { animator: animator; transformation: "OpenLeagueScreen"; key: "Open"; notTrigger: true; animationTime: 0.45; rasterAhead: screen }
    LeaguesTransformationAnimatorActor { animator: animator; transformation: "CloseLeagueScreen"; key: "Open"; notTrigger: true; invert: true; animationTime: 0.35 }
    LeaguesTransformationAnimatorActor { animator: animator; transformation: "CloseLeagueScreen"; key: "Expanded"; notTrigger: true; invert: true }
    LeaguesTransformationAnimatorActor { animator: root.lobbyAnimator; transformation: "OpenLeagueScreen"; key: "IsHidden"; notTrigger: true; rasterAhead: screen }
    LeaguesTransformationAnimatorActor { animator: root.lobbyAnimator; transformation: "CloseLeagueScreen"; key: "IsHidden"; notTrigger: true; invert: true }
    LeaguesTransformationAnimatorActor { animator: animator; transformation: "ExpandParticipants"; key: "Expanded"; notTrigger: true; animationTime: 0.35; recorder: recorder }
    LeaguesTransformationAnimatorActor { animator: animator; transformation: "CollapseParticipants"; key: "Expanded"; notTrigger: true; invert: true; animationTime: 0.3 }
    LeaguesMainScreenAdsBannerRemoval {}
    LeaguesMainScreenMembersUpdater { membersScroll: members.scroll }
    Binding { target: members.scroll; property: "hintView"; value: bubble }
    LeaguesMainScreenOfflineUiSwitcher { activeWhileOffline: [offlineLabel, offlineHintHolder]; inactiveWhileOffline: [onlineLabel] }
    LeaguesMainScreenCountLabel { label: onlineText; count: "Online" }
    LeaguesMainScreenCountLabel { label: promotionText; count: "Promotion" }
    LeaguesMainScreenProgressView {
        progress: bar.fill
        progressText: bar.label
        hintText: hint.label
        boxes: [box11, box12, box13, box21, box22, box23, box31, box32, box33, box41, box42, box43]
        checkmarks: [check1, check2, check3, check4]
        flyingParticle: spark
        flyingParticleDestination: gardenCentre
        boxButtons: [boxButton1, boxButton2, boxButton3, boxButton4]
        hint: bubble
    }
    LeaguesMainScreenUpdateProgressController {}
    LeaguesMainScreenOfflineHint { offlineHint: offlineHint }
    LeaguesMainScreenRankLossWarning {
        texts: [lossDefault, lossPromotion, lossDemotion]
        lossTypes: ["Default", "OutPromotion", "EnterDemotion"]
        animator: warningAnimator
        graphicObject: warning
        highlightObj: highlight
        scroll: members.scroll
        closeButton: warningClose
    }

    Animator {
        id: animator
        initial: "Hidden"
        Clip {
            name: "Hidden"; duration: 1
            Keyframes { target: top; shiftY: -700 }
            Keyframes { target: table; shiftY: 1000 }
        }
        Clip {
            name: "Opened"; when: "Open"; blend: true; duration: 450
            Keyframes { target: screen; property: "opacity"; values: [1]; duration: 200 }
            Keyframes { target: top; shiftY: 0; easing.type: Easing.OutBack }
            Keyframes { target: table; shiftY: 0; easing.type: Easing.OutCubic }
            Keyframes { target: root.pages; shiftY: root.gardenShift; easing.type: Easing.InOutCubic }
            SoundSystemAnimatorComponent { eventName: "LeaguesScreenOpen" }
        }
        Clip {
            name: "Closed"; when: "!Open"; from: ["Opened"]; blend: true; duration: 350
            Keyframes { target: screen; property: "opacity"; values: [0]; delay: 150; duration: 200 }
            Keyframes { target: top; shiftY: -700; easing.type: Easing.InCubic }
            Keyframes { target: table; shiftY: 1000; easing.type: Easing.InCubic }
            Keyframes { target: root.pages; shiftY: 0; easing.type: Easing.InOutCubic }
            SoundSystemAnimatorComponent { eventName: "LeaguesScreenClose" }
        }
        Clip {
            name: "Expanded"; when: "Expanded"; layer: 1; blend: true; duration: 350
            Keyframes { target: table; property: "expansion"; values: [1]; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "Collapsed"; when: "!Expanded"; from: ["Expanded"]; layer: 1; blend: true; duration: 300
            Keyframes { target: table; property: "expansion"; values: [0]; easing.type: Easing.InOutCubic }
        }
    }

    Item {
        id: screen
        objectName: "leaguesScreen"
        anchors.fill: parent
        opacity: 0
        visible: opacity > 0

        ClickBlocker {}

        Item {
            anchors.fill: parent
            SafeZone {}

            Item {
                id: top
                width: parent.width
                height: 600

                Card { x: 24; y: 24; width: parent.width - 48; height: 560 }

                Item {
                    x: 60; y: 52; width: 560; height: 150
                    GameTutorialLocation { location: "CurrentLeague" }
                    LeaguesIconsView { icon: leagueIcon; nameText: leagueName }
                    Picture { id: leagueIcon; width: 150; height: 150 }
                    TitleLabel { id: leagueName; objectName: "leaguesName"; x: 170; y: 18; width: 380; height: 80; tone: Theme.purple; size: Theme.titleText }
                    TimerPlate {
                        id: timeLeft
                        x: 170; y: 96; width: 300; height: 56
                        TitleLabel {
                            id: days
                            anchors.centerIn: parent
                            width: parent.width - 60
                            horizontalAlignment: Text.AlignHCenter
                            size: Theme.smallText
                            visible: false
                            LocalizationTextView { localizationId: "leaguesDaysLeftLong" }
                        }
                        // After the days' text, which it fills as it is made, while the screen is still hidden: the
                        // text is then drawn ahead of the screen's showing with the rest.
                        LeaguesEndTimer { timerText: timeLeft.label; daysText: days }
                    }
                }
                CloseButton {
                    id: close
                    objectName: "leaguesClose"
                    x: parent.width - width - 56; y: 56
                    LeaguesStartTransformationButton { button: close; transformation: "CloseLeagueScreen" }
                }

                Item {
                    x: 90; y: 270; width: parent.width - 180; height: 200
                    GameTutorialLocation { location: "LeagueProgressBar" }

                    Item { width: parent.width; height: 160; GameTutorialLocation { location: "LeaguePointsFlyAnimation" } }
                    ProgressBar { id: bar; y: 100; width: parent.width; height: 64; tone: Theme.green; text: Texts.percent }
                    // One box a step, at the end of its segment: its three looks and a checkmark once opened.
                    Item {
                        anchors.fill: parent
                        GameTutorialLocation { location: "LeagueBoxes" }
                        Pressable { id: boxButton1; objectName: "leaguesBox1"; x: 1 * parent.width / 4 - 110; width: 110; height: 100
                            Icon { id: box11; anchors.centerIn: parent; size: 100; name: "Chest" } Icon { id: box12; anchors.centerIn: parent; size: 100; name: "ChestBlue" } Icon { id: box13; anchors.centerIn: parent; size: 100; name: "ChestPurple" } Icon { id: check1; anchors.centerIn: parent; size: 80; name: "Check" } }
                        Pressable { id: boxButton2; objectName: "leaguesBox2"; x: 2 * parent.width / 4 - 110; width: 110; height: 100
                            Icon { id: box21; anchors.centerIn: parent; size: 100; name: "Chest" } Icon { id: box22; anchors.centerIn: parent; size: 100; name: "ChestBlue" } Icon { id: box23; anchors.centerIn: parent; size: 100; name: "ChestPurple" } Icon { id: check2; anchors.centerIn: parent; size: 80; name: "Check" } }
                        Pressable { id: boxButton3; objectName: "leaguesBox3"; x: 3 * parent.width / 4 - 110; width: 110; height: 100
                            Icon { id: box31; anchors.centerIn: parent; size: 100; name: "Chest" } Icon { id: box32; anchors.centerIn: parent; size: 100; name: "ChestBlue" } Icon { id: box33; anchors.centerIn: parent; size: 100; name: "ChestPurple" } Icon { id: check3; anchors.centerIn: parent; size: 80; name: "Check" } }
                        Pressable { id: boxButton4; objectName: "leaguesBox4"; x: 4 * parent.width / 4 - 110; width: 110; height: 100
                            Icon { id: box41; anchors.centerIn: parent; size: 100; name: "Chest" } Icon { id: box42; anchors.centerIn: parent; size: 100; name: "ChestBlue" } Icon { id: box43; anchors.centerIn: parent; size: 100; name: "ChestPurple" } Icon { id: check4; anchors.centerIn: parent; size: 80; name: "Check" } }
                    }
                    Pill {
                        id: hint
                        objectName: "leaguesScoreHint"
                        property alias label: hintLabel
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 184; width: 420; height: 60; fill: Theme.inset
                        Label { id: hintLabel; anchors.centerIn: parent; width: parent.width - 30; horizontalAlignment: Text.AlignHCenter; text: Texts.leaguesScoreHint }
                    }
                }
            }

            Item {
                id: gardenGap
                y: 620; width: parent.width; height: 400
                GameTutorialLocation { location: "LeagueGarden" }
                Item { id: gardenCentre; anchors.centerIn: parent; Spot { spotName: "FlyAnimationEndTutorialSpot" } }
            }

            Item {
                id: table

                // 0 collapsed below the garden, 1 over it.
                property real expansion: 0
                readonly property real collapsedY: 990
                readonly property real expandedY: 620

                objectName: "leaguesTable"
                x: 24
                y: collapsedY + (expandedY - collapsedY) * expansion
                width: parent.width - 48
                height: parent.height - y

                GameTutorialLocation { location: "LeagueParticipants" }
                // The card behind the table, its foot below the screen: one as tall as the collapsed table, and one as
                // the expanded table, squeezed to the table's height while it moves. Neither changes its size, so
                // both are drawn ahead as the screen opens, where a card that followed the table's height was drawn
                // anew at the first height of each swipe.
                Card {
                    width: parent.width
                    height: table.parent.height - table.collapsedY + 40
                    opacity: table.expansion === 0 ? 1 : 0
                }
                Card {
                    id: tallCard
                    width: parent.width
                    height: table.parent.height - table.expandedY + 40
                    opacity: table.expansion === 0 ? 0 : 1
                    transform: Scale { yScale: (table.height + 40) / tallCard.height }
                }

                Item {
                    id: header
                    width: parent.width
                    height: 110

                    Pressable {
                        id: collapseArea
                        objectName: "leaguesCollapse"
                        anchors.fill: parent
                        LeaguesMainScreenMembersSizeControlClicker { button: collapseArea; sizeControl: size }
                    }
                    Pill { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 120; height: 12; fill: Theme.border }
                    Item {
                        id: onlineLabel
                        x: 40; y: 34; width: 440; height: 60
                        Glow { x: -10; y: 10; size: 40; color: Theme.good }
                        Label { id: onlineText; x: 40; width: 400; height: 60; LocalizationTextView { localizationId: "leaguesOnline" } }
                    }
                    Item {
                        id: offlineLabel
                        x: 40; y: 34; width: 440; height: 60
                        Icon { y: 6; size: 48; name: "Cloud"; color: Theme.softInk }
                        Label { x: 60; width: 380; height: 60; color: Theme.softInk; text: Texts.leaguesOfflineLabel }
                    }
                    Label { id: promotionText; objectName: "leaguesPromotionText"; x: parent.width - width - 40; y: 34; width: 420; height: 60; horizontalAlignment: Text.AlignRight; color: Theme.good; LocalizationTextView { localizationId: "leaguesPromotionPlaces" } }
                }

                Item {
                    id: list
                    x: 30; y: header.height
                    width: parent.width - 60
                    height: parent.height - y - 220

                    LeaguesMainScreenMembersSizeControl { id: size }
                    LeaguesTable { id: members; anchors.fill: parent }
                }

                Item {
                    id: play
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 200
                    width: 540
                    height: 160
                    PlayLevelButton {
                        objectName: "leaguesPlay"
                        anchors.fill: parent
                        onClicked: playTrigger.TriggerEvent()
                        GameTutorialLocation { location: "LeaguesLevelButton" }
                        GameTutorialParticipant { participant: "LeaguesLevelButton" }
                        GameTutorialEventTrigger { id: playTrigger; tutorialEvent: "LeaguesNextLevelClicked" }
                    }
                }
            }

            Item {
                id: offlineHintHolder
                anchors.fill: parent
                SpeechBubble {
                    id: offlineHint
                    objectName: "leaguesOfflineHint"
                    x: 80; y: 860; width: 720
                    tail: "bottom"
                    tailX: 140
                    text: Texts.leaguesOfflineHint
                }
            }

            // The warning of places lost, over the expanded table.
            Item {
                id: warning
                objectName: "leaguesRankLoss"
                anchors.fill: parent

                Animator {
                    id: warningAnimator
                    initial: "Show"
                    Clip { name: "Show"; target: warningBubble; scale: [0.6, 1]; easing.type: Easing.OutBack; duration: 350 }
                    Clip { name: "Hide"; target: warningBubble; opacity: 0; duration: 250 }
                }
                Item {
                    id: highlight
                    width: 1000; height: 120
                    Pill { anchors.fill: parent; corner: 34; fill: Theme.highlight; opacity: 0.45 }
                }
                Item {
                    id: warningBubble
                    x: 90; y: 300; width: 900; height: 300
                    Panel { anchors.fill: parent }
                    Icon { x: 40; y: 40; size: 120; name: "Exclamation"; color: Theme.red.bottom }
                    Label { id: lossDefault; x: 190; y: 30; width: 660; height: 140; wrap: true; LocalizationTextView { localizationId: "leaguesRankLossDefault" } }
                    Label { id: lossPromotion; x: 190; y: 30; width: 660; height: 140; wrap: true; LocalizationTextView { localizationId: "leaguesRankLossOutPromotion" } }
                    Label { id: lossDemotion; x: 190; y: 30; width: 660; height: 140; wrap: true; LocalizationTextView { localizationId: "leaguesRankLossEnterDemotion" } }
                    TextButton { id: warningClose; objectName: "leaguesRankLossClose"; anchors.horizontalCenter: parent.horizontalCenter; y: 180; height: 100; text: Texts.leaguesRankLossOkay }
                }
            }
        }
    }

    LeaguesRewardsBubble { id: bubble }

    Item {
        id: spark
        objectName: "leaguesSpark"
        Glow { anchors.centerIn: parent; size: 180; color: Theme.gold.top }
        Icon { anchors.centerIn: parent; size: 90; name: "Sparkle"; color: Theme.white }
    }

    Item {
        id: blocker
        anchors.fill: parent
        ClickBlocker {}
    }
}
