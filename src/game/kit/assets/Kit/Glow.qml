import QtQuick
import Wayfarer

Icon {
    name: "Glow"
    size: 480
    color: Theme.highlight
}
