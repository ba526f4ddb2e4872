import QtQuick
import Wayfarer

PopupFrame {
    id: root
    objectName: "RestartPopup"
    autoClose: false
    closeButton.onClicked: view.CloseClick()

    MahjongGameRestartPopupView { id: view; levelText: level; closeAnimationTime: 0.15; exitButton: root.closeButton }
    LocalizationTextView { id: level; localizationId: "levelNumber"; localizedComponent: root.titleLabel }

    Inset {
        width: parent.width
        height: 420

        Rays { anchors.centerIn: parent; size: 410 }
        Icon {
            anchors.centerIn: parent
            name: "HeartBroken"
            size: 300

            // The drop's bounce at every frame; then a slow sway for as long as the popup is open, a few poses a second,
            // with the rays behind it.
            Animator {
                initial: "Drop"
                Clip { name: "Drop"; shiftY: [-70, 0]; duration: 700; easing.type: Easing.OutBounce; next: "Sway" }
                Clip { name: "Sway"; loop: true; rotation: [0, 3, -3, 0]; duration: 3000; rate: 12 }
            }
        }
    }
    Label { width: parent.width; wrap: true; text: Texts.restartText }
    TextButton { objectName: "restart"; width: 680; height: 160; icon: "Restart"; text: Texts.restartButton; onClicked: view.RestartClick() }
}
