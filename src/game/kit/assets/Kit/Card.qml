import QtQuick
import Wayfarer

// A raised row or cell inside a panel.
Plate {
    tone: Theme.cream
    corner: 36
    lip: 8
    glossy: false
}
