import QtQuick
import Wayfarer

// Lets tutorials play on a screen or popup. It is the last child of the root, and finds the root's locations and
// participants by itself.
Item {
    id: root

    // What a stage's "m_ConcreteTutorialViewId" names.
    property string viewId

    objectName: "tutorial"
    anchors.fill: parent

    TutorialSystemView {
        id: view
        customId: root.viewId
        screen: root.parent
        backgroundOverlay: background
        participantsOverlay: participants
        tutorialOverlay: foreground
    }
    TutorialSystemViewSetter { view: view }
    GameTutorialLocation { location: "GeneralFullscreen"; fillParent: true }

    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1920

        GameTutorialLocation { location: "General" }
    }

    Item { id: background; anchors.fill: parent; TutorialOverlay {} }
    Item { id: participants; objectName: "tutorialParticipants"; anchors.fill: parent; TutorialOverlay {} }
    Item { id: foreground; anchors.fill: parent; TutorialOverlay {} }
}
