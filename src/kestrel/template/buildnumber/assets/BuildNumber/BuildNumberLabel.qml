import QtQuick
import Wayfarer

TitleLabel {
    objectName: "BuildNumberLabel"
    anchors.left: parent?.left
    anchors.bottom: parent?.bottom
    size: 40
}
