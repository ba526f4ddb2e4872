import QtQuick
import Wayfarer

Trail { anchors.centerIn: parent; z: -1; colors: [Theme.gold.top, Theme.white]; size: 56 }
