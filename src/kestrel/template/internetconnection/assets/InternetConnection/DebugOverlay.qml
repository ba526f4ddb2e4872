import QtQuick
import Wayfarer

Pill {
    component Reading: Label {
        size: Theme.tinyText
        color: Theme.white
        horizontalAlignment: Text.AlignLeft
        text: "…"
    }

    x: Theme.margin
    y: 260
    width: readings.width + 48
    height: readings.height + 32
    corner: 24
    fill: Theme.dim

    InternetConnectionDebugView {
        generalStatusText: access
        reachabilityStatusText: reachable
        googleConnectionStatusText: answered
        pingTimeText: pingTime
    }

    Grid {
        id: readings
        anchors.centerIn: parent
        columns: 2
        columnSpacing: Theme.spacing

        Reading { text: "Internet" }
        Reading { id: access; objectName: "internetAccess" }
        Reading { text: "Reachable" }
        Reading { id: reachable }
        Reading { text: "Ping answered" }
        Reading { id: answered }
        Reading { text: "Ping, ms" }
        Reading { id: pingTime; objectName: "pingTime" }
    }
}
