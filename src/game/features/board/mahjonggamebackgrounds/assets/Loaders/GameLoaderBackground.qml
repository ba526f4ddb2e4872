import QtQuick
import Wayfarer

Item {
    anchors.fill: parent

    MahjongGameBackgroundsLoaderParticipantView {}
}
