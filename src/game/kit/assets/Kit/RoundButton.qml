import QtQuick
import Wayfarer

IconButton {
    implicitHeight: size * 1.13
    iconSize: width * 0.6
    corner: width / 2
}
