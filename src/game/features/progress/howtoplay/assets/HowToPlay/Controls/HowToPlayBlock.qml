import QtQuick
import Wayfarer

// One feature of the guide. `feature` is its name in the settings; `title` is a text's name.
Pressable {
    id: root

    required property string feature
    required property string title
    property alias text: description.text
    required property Item demo
    readonly property alias block: block

    objectName: "guide" + feature
    width: parent.width
    height: 376

    onVisibleChanged: if (!visible) lock.opacity = 0

    BlockButton {
        id: block
        featureName: root.feature
        button: root.button
        animator: animator
        visibleRect: stage
        titleLabel: heading
        lockDescriptionLabel: lockText
        description: description
        playAnimationDuration: root.demo.duration
    }

    Animator {
        id: animator
        initial: "Default"

        Clip { name: "Default"; target: root.demo; property: "time"; values: 0; duration: 1; Keyframes { target: root.demo; opacity: 1 } }
        Clip {
            name: "Play"; next: "Rewind"; blend: true
            target: root.demo; property: "time"; values: [0, root.demo.duration]
            duration: root.demo.duration * 1000; easing.type: Easing.Linear
            Keyframes { target: root.demo; opacity: [1, 1, 0]; times: [0, 0.95, 1] }
        }
        Clip { name: "Rewind"; target: root.demo; property: "time"; values: [0, 0]; opacity: [0, 1] }

        Clip { name: "Locked"; layer: 1; target: lock; opacity: [1, 1]; duration: 1 }
        Clip {
            name: "Unlock"; layer: 1; target: lock; opacity: [1, 1, 0]; times: [0, 0.7, 1]; duration: 900
            Keyframes { target: padlock; rotation: [0, 14, -14, 12, -12, 0, 0, 0]; scale: [1, 1, 1.1, 1.2, 1.7] }
            ClipEvent { at: 600; onFired: sparks.play() }
            SoundSystemAnimatorComponent { eventName: "Unlock" }
        }
    }

    Card { anchors.fill: parent }

    Item {
        id: stage
        x: 16
        y: 16
        width: 446
        height: 332

        Pill { anchors.fill: parent; corner: 26; fill: Theme.sky }
        // Hidden while the lock covers it whole: a locked demo's looping parts, as the streak's flame, would be drawn
        // again under it at every frame.
        Item { x: 8; y: 4; data: [root.demo]; visible: lock.opacity < 1 }

        Pill {
            id: lock
            objectName: "guideLock"
            anchors.fill: parent
            corner: 26
            fill: Theme.inset
            opacity: 0

            Icon { id: padlock; anchors.centerIn: parent; name: "Lock"; size: 170 }
        }
        Burst { id: sparks; anchors.centerIn: parent; autoPlay: false }
    }

    Item {
        anchors { left: stage.right; leftMargin: 18; right: parent.right; rightMargin: 18; top: stage.top; bottom: stage.bottom }

        Label {
            y: 10; width: parent.width; height: 70
            size: Theme.largeText
            color: Theme.blue.lip

            LocalizationTextView { id: heading; localizationId: root.title; isApplyOnStart: false }
        }
        Label { id: description; y: 84; width: parent.width; height: 230; wrap: true; size: Theme.smallText }
        Label {
            anchors.fill: description
            wrap: true
            size: Theme.smallText
            color: Theme.softInk

            LocalizationTextView { id: lockText; localizationId: "howToPlayLocked"; isApplyOnStart: false }
        }
    }
}
