import QtQuick
import Wayfarer

// Holds the league screen's progress while the tutorial explains it.
Item {
    LeagueProgressPauseTutorialComponent {}
}
