import QtQuick
import Wayfarer

// The picture and the words of a popup that interrupts a level. Its children make the first page's picture; the two
// hint pages follow. A popup's view takes `hints` and `percentage`, and may send `animator` its opening trigger.
Item {
    id: root

    default property alias content: firstPage.picture
    property alias text: firstPage.text
    readonly property alias hints: hints
    readonly property alias percentage: percentage
    readonly property alias animator: animator
    property int page: 0
    // The badge of the board's progress sits on the picture's lower edge; the words then start below it.
    readonly property real textTop: progress.visible ? 510 : 470
    // As tall as the longest page's words, up to three lines, so that one line leaves no hole above the buttons.
    readonly property real textHeight: Math.min(180, Math.max(firstPage.label.implicitHeight,
        firstHint.label.implicitHeight, secondHint.label.implicitHeight))

    signal opened

    width: parent.width
    height: textTop + textHeight + 20

    component Page: Item {
        id: page

        property alias picture: picture.data
        property alias text: words.text
        property alias textTop: words.y
        readonly property alias label: words

        anchors.fill: parent

        Item { id: picture; width: page.width; height: 440 }
        Label { id: words; objectName: "pageText"; width: page.width; height: page.height - y; wrap: true }
    }

    data: [
        MahjongGameInterruptionPopupHintsView {
            id: hints
            animator: animator
            hintContainers: [firstStakes, secondStakes]
            hintTexts: [firstHint.label, secondHint.label]
        },
        MahjongGameInterruptionLvlPassPercentageView {
            id: percentage
            fieldProgressObjects: [progress]
            fieldProgressLeftTexts: [progressText]
        },
        Animator {
            id: animator
            initial: "FirstPage"

            Clip { name: "FirstPage" }
            Clip { name: "FailShow"; layer: 1; target: firstPage; shiftX: [0, 0, 16, -16, 9, -4, 0]; duration: 700; onEntered: root.opened() }
            Clip { name: "QuitShow"; layer: 1; target: firstPage; opacity: [0, 1]; duration: 300; onEntered: root.opened() }
            Clip {
                name: "FirstHint"; trigger: "Next"; from: ["FirstPage"]
                target: firstHint; shiftX: [60, 0]; opacity: [0, 1]
                onEntered: root.page = 1
                SoundSystemAnimatorComponent { eventName: "Whoosh" }
            }
            Clip {
                name: "SecondHint"; trigger: "Next"; from: ["FirstHint"]
                target: secondHint; shiftX: [60, 0]; opacity: [0, 1]
                onEntered: root.page = 2
                SoundSystemAnimatorComponent { eventName: "Whoosh" }
            }
        },

        Inset { width: root.width; height: 440 },
        Page { id: firstPage; textTop: root.textTop; visible: root.page === 0 },
        Page {
            id: firstHint
            objectName: "firstHint"
            textTop: root.textTop
            visible: root.page === 1
            picture: Row { id: firstStakes; anchors.centerIn: parent }
        },
        Page {
            id: secondHint
            objectName: "secondHint"
            textTop: root.textTop
            visible: root.page === 2
            picture: Row { id: secondStakes; anchors.centerIn: parent }
        },

        Item {
            x: root.width / 2
            y: 430

            Item {
                id: progress
                visible: false

                Plate {
                    anchors.centerIn: parent
                    width: 460
                    height: 84
                    tone: Theme.purple

                    TitleLabel {
                        objectName: "progressLeft"
                        x: 24; width: parent.width - 48; height: parent.faceHeight
                        size: Theme.smallText + 4
                        tone: Theme.purple

                        LocalizationTextView { id: progressText; localizationId: "interruptionProgressLeft" }
                    }
                }
            }

            // In a level with gold tiles the progress stands aside for them.
            Row {
                anchors { right: parent.left; rightMargin: 160; verticalCenter: parent.top }
                spacing: -18
                visible: progress.visible && progress.x > 0

                Repeater {
                    model: 3
                    Tile { width: 66; body: "Gold"; face: "Star"; rotation: (index - 1) * 9 }
                }
            }
        }
    ]
}
