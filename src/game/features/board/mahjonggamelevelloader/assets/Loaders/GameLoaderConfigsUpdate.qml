import QtQuick
import Wayfarer

Item {
    MahjongGameLevelLoaderConfigsUpdateParticipantView {}
}
